/*
 * Awaits four asset loads in turn and stores each result in the caller's struct as it arrives, so
 * the struct can be partly filled in between.
 */
#include "game/data/CatalogueLoader.h"

#include "engine/assets/Resources.h"
#include "game/data/ListBoosterC.h"
#include "game/data/ListShopDataC.h"
#include "game/data/ListWorldDataC.h"

#include <string>

namespace {
template <class T>
engine::Routine LoadOne(const char* name, T*& into) {
    // The name brings its own slash: "/Skins" gives "Datas/_List/Skins".
    auto request = engine::Resources::LoadAsync<T>(std::string(CatalogueLoader::ListFolder) + name);
    co_await request;
    into = request.asset();
}
} // namespace

engine::Routine CatalogueLoader::LoadCatalogues(Catalogues& into) {
    co_await LoadOne("/Skins", into.ShopSkins);
    co_await LoadOne("/Hats", into.Hats);
    co_await LoadOne("/Boosters", into.Booters);
    co_await LoadOne("/Worlds", into.Worlds);
}
