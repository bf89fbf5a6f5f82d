// Holds the folder where captures of the screen are written.
#pragma once

#include "extension/Singleton.h"

#include <string>

namespace KeloExtension::Common {

class TakeScreenShot : public Singleton<TakeScreenShot> {
public:
    std::string path = "D:/Screenshots";
};

} // namespace KeloExtension::Common
