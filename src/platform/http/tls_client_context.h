#pragma once
// The TLS context of the game's own WebSocket links. The server's certificate is verified as for HTTP: against the
// system's trusted authorities (and the file that SSL_CERT_FILE names); each stream adds the check of the host name
// it asked for.
#include <boost/asio/ssl/context.hpp>

#include <memory>

std::shared_ptr<boost::asio::ssl::context> ClientTlsContext();
