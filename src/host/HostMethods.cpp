#include "host/HostServices.h"
#include "shell/JavaBridge.h"

namespace host {

// The static methods the game looks up on its host activity class.
void registerHostMethods() {
    JavaBridge::registerVoidMethod("exit_game", [] {
        if (HostServices* s = HostServices::active()) s->requestQuit();
    });
    JavaBridge::registerIntMethod("getGameTime", [] {
        HostServices* s = HostServices::active();
        return s ? s->dayNumber() : 0;
    });
    JavaBridge::registerVoidMethod("viewRewardVedio", [] {
        if (HostServices* s = HostServices::active()) s->requestRewardVideo();
    });
}

}  // namespace host
