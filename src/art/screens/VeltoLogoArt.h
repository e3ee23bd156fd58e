#pragma once

namespace art {

// "ArtVeltoLogoMc", the publisher's logo for the portal-logo component: the logo art as its
// first child, the layout box "displayArea_mc" and the measured size "wh". The logo component
// that makes it hides it.
class VeltoLogoArt {
public:
    static void registerSymbols();
};

}  // namespace art
