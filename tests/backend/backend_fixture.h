#pragma once
// A backend on a manual clock, over SQLite in a fresh folder or, when QUIBBO_TEST_POSTGRESQL names a server, over a
// fresh PostgreSQL database. Tests are written once and run on both (the PostgreSQL runs skip without a server).
#include "backend/backend.h"
#include "platform/base/clock.h"
#include "platform/base/json.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

struct Reply {
    int status = 0;
    JsonPtr json;  // none when the body is not JSON
    std::string body;
    BackendResponse response;

    std::string Text(std::string_view key) const;
};

struct TestPlayer {
    std::string token, id, name;
};

// Captures what a realtime connection is sent.
struct Inbox {
    std::vector<JsonPtr> frames;
    std::unique_ptr<RealtimeConnection> connection;
    // Collects frames still on their way through PostgreSQL.
    std::function<void()> pump;

    // The frames of one type, oldest first.
    std::vector<JsonPtr> OfType(std::string_view type) const;
    void Clear() { frames.clear(); }
};

class BackendFixture : public testing::TestWithParam<std::string> {
protected:
    void SetUp() override;
    void TearDown() override;

    // Opens a(nother) backend on the same database; the first is `backend`.
    std::unique_ptr<Backend> OpenBackend(BackendSettings settings = {});
    void Reopen(BackendSettings settings = {});
    BackendSettings Settings() const;

    Reply Call(const std::string& method, const std::string& target, const std::string& body = {},
               const std::string& token = {}, Backend* on = nullptr);
    // A leaderboard command: scrambles the query and sends it as the game does.
    Reply Command(const std::string& query, const std::string& token = {}, Backend* on = nullptr);
    TestPlayer SignIn(const std::string& name = {}, Backend* on = nullptr);
    std::unique_ptr<Inbox> Listen(const TestPlayer& player, Backend* on = nullptr);
    // Hands on frames that servers pass through PostgreSQL (nothing to do on SQLite).
    void Pump(Backend& on);

    bool IsPostgres() const { return GetParam() == "postgresql"; }

    std::shared_ptr<ManualClock> clock;
    std::unique_ptr<TempFolder> folder;
    std::unique_ptr<Backend> backend;
    std::string databaseAddress;

private:
    std::string _postgresDatabase;
};

std::string PostgresServer();
#define BACKEND_TEST_SUITE(Suite)                                                                        \
    INSTANTIATE_TEST_SUITE_P(, Suite, testing::Values(std::string("sqlite"), std::string("postgresql")), \
                             [](const auto& info) { return info.param; })
