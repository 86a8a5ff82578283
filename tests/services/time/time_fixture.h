#pragma once
// Frames on a virtual clock with the HTTP client polled as the app polls it, and a time source in process whose
// answers the test gives by hand: each request waits in `pending` until the test answers it.
#include "platform/base/log.h"
#include "platform/http/http.h"
#include "platform/scene/scene_object.h"
#include "services/time/internet_time.h"
#include "support/frames.h"
#include "support/log_lines.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>

class TimeTest : public FramesTest {
protected:
    TimeTest() {
        Log::SetMinimumLevel(LogLevel::Warning);
        engine.AddHook(FramePhase::WebResults, "http", [] { Http::Poll(); });
        Http::SetLocalHandler([this](const HttpRequest& request, Http::Respond respond) {
            urls.push_back(request.url);
            pending.push_back(std::move(respond));
        });
    }
    ~TimeTest() override { Http::SetLocalHandler({}); }

    // Answers the oldest waiting request with this time in its Date header, or with a failure.
    void Answer(const DateTime& serverTime) {
        ASSERT_FALSE(pending.empty());
        HttpResponse response;
        response.status = 200;
        response.headers = {{"Date", serverTime.ToHttpDate()}};
        Take()(response);
    }
    void Fail(int status = 503) {
        ASSERT_FALSE(pending.empty());
        HttpResponse response;
        response.status = status;
        Take()(response);
    }
    Http::Respond Take() {
        Http::Respond respond = std::move(pending.front());
        pending.pop_front();
        return respond;
    }

    InternetTime& Make(InternetTime::EInitializeType type = InternetTime::EInitializeType::ON_CREATE,
                       float initWaitTimeout = 4) {
        SceneObject& object = SceneObject::Create("InternetTime");
        object.SetActive(false);
        auto& time = object.AddComponent<InternetTime>();
        time._initType = type;
        time._initWaitTimeout = initWaitTimeout;
        object.SetActive(true);
        return time;
    }

    // Frames until a request waits for its answer; false when none came within the time.
    bool UntilAsked(double seconds) {
        for (int frame = 0; frame < int(seconds * 60) && pending.empty(); ++frame) Frames(1);
        return !pending.empty();
    }

    bool Logged(std::string_view start) const {
        auto has = [&](const std::vector<std::string>& lines) {
            return std::any_of(lines.begin(), lines.end(), [&](const std::string& l) { return l.starts_with(start); });
        };
        return has(log.errors) || has(log.warnings);
    }

    static DateTime Utc(int year, int month, int day, int hour, int minute, int second) {
        return *DateTime::FromCivil(year, month, day, hour, minute, second, 0, DateTimeKind::Utc);
    }

    std::deque<Http::Respond> pending;
    std::vector<std::string> urls;
    LogLines log;
};
