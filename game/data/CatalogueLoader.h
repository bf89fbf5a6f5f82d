// Loads the game's four catalogues from "Datas/_List" ("/Skins", "/Hats", "/Boosters",
// "/Worlds"), one after the other, each as an asynchronous load, for the data manager.
#pragma once

#include "engine/core/Routine.h"

class ListShopDataC;
class ListBoosterC;
class ListWorldDataC;

struct Catalogues {
    ListShopDataC* ShopSkins = nullptr;
    ListShopDataC* Hats = nullptr;
    ListBoosterC* Booters = nullptr;
    ListWorldDataC* Worlds = nullptr;
};

class CatalogueLoader {
public:
    static constexpr const char* ListFolder = "Datas/_List";

    // Fills `into` (which must outlive the routine); a catalogue that is missing or of the
    // wrong type stays none and the others still load.
    static engine::Routine LoadCatalogues(Catalogues& into);
};
