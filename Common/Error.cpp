/*
 * Passes a fatal error on to the platform's critical alert unless the environment variable is
 * exactly "1".
 */
#include "Common/Error.h"

#include "Common/platform/Alert.h"

#include <cstdlib>
#include <cstring>

namespace Error {

void showFatal(std::string_view title, std::string_view text) {
    char const* noAlert = std::getenv("BRAKMOOR_NO_ALERT");
    if (noAlert && std::strcmp(noAlert, "1") == 0)
        return;
    showCriticalAlert(title, text);
}

}
