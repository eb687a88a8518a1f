#pragma once
// A banner the game created, as the app draws it: where, on what background,
// and whether it is up. It is only drawn once it has loaded.
#include <map>
#include <string>

#include "engine/math/Color.h"

namespace engine {

enum class BannerPosition { TopCenter, BottomCenter };

struct AdBanner {
    BannerPosition position = BannerPosition::BottomCenter;
    Color background = Color::clear();
    std::map<std::string, std::string> extraParameters;
    bool loaded = false;
    bool visible = false;  // asked for by ShowBanner / HideBanner
    bool paid = false;     // this load's impression has been paid

    bool onScreen() const { return loaded && visible; }
};

}  // namespace engine
