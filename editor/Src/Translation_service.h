#pragma once

#include <QString>

// The machine-translation service the user names in the settings; none is built in.
struct Translation_service {
    QString host;
    int port = 80; // 0 when the settings hold no number

    // A bare host name or address and a port in 1 to 65535: anything more (a scheme,
    // a path, a user, a port inside the host) would let the setting reshape the URL.
    bool usable() const;
};
