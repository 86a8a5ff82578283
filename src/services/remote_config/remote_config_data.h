#pragma once
// The records of the three indexes of the remote configuration: streams, versions and A/B segments.
#include <optional>
#include <string>

struct StreamData {
    std::string _streamId;
};

struct VersionData {
    int _versionId = 0;
    std::string _versionName;
    int _appVersionMin = 0;
    bool _cleanInstallOnly = false;
    std::optional<int> _upgradeFromVersionId;
};

struct SegmentData {
    std::string _segmentId;
    float _chance = 0;
    bool _cleanInstallOnly = false;
    std::optional<int> _upgradeFromVersionId;
};
