#pragma once
// A self-signed certificate for "localhost" only, made with the openssl program for tests that speak TLS.
#include "support/temp_folder.h"

#include <cstdlib>
#include <filesystem>
#include <string>

struct TestCertificate {
    std::string cert, key;
    bool made = false;

    explicit TestCertificate(const TempFolder& folder)
        : cert((folder / "cert.pem").string()), key((folder / "key.pem").string()) {
        const std::string make =
            "openssl req -x509 -newkey rsa:2048 -nodes -days 2 -subj /CN=localhost"
            " -addext subjectAltName=DNS:localhost -keyout '" +
            key + "' -out '" + cert + "' 2>/dev/null";
        made = std::system(make.c_str()) == 0 && std::filesystem::exists(cert);
    }
};
