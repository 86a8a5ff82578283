/*
 * Makes a new context on each call, so changes one caller makes do not reach another's.
 */
#include "platform/http/tls_client_context.h"

std::shared_ptr<boost::asio::ssl::context> ClientTlsContext() {
    auto context = std::make_shared<boost::asio::ssl::context>(boost::asio::ssl::context::tls_client);
    context->set_default_verify_paths();
    context->set_verify_mode(boost::asio::ssl::verify_peer);
    return context;
}
