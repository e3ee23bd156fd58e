#pragma once
#include <string>

namespace rt {

// Who the program is, as the application tells the runtime before it runs: the name of its
// folder under the user's data home and the name it gives web servers. The runtime names no
// product of its own: until told, there is no data folder and requests carry no user agent.
struct AppIdentity {
    std::string dataFolderName;  // one plain folder name, such as "game"
    std::string userAgent;       // such as "Game/1.0"

    static const AppIdentity& current();
    static void set(AppIdentity identity);
};

}  // namespace rt
