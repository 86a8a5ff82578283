/*
 * Keeps one process-wide pointer to the linked client, atomic so that threads may read it, null
 * until `Link` runs.
 */
#include "backend/database/postgres_client.h"

#include <atomic>

namespace {

std::atomic<const PostgresClient*>& Slot() {
    static std::atomic<const PostgresClient*> client = nullptr;
    return client;
}

}  // namespace

const PostgresClient* PostgresClient::Linked() {
    return Slot().load();
}

void PostgresClient::Link(const PostgresClient& client) {
    Slot().store(&client);
}
