#pragma once
// The fixed enumerations of a download: its status, where its bytes came from, what happens to a remote body,
// and what kind of file it is.
#include "platform/base/enum.h"

QUIBBO_ENUM(DownloadStatus, int, NOT_DOWNLOADING = 0, DOWNLOADING = 1, FAILED = 2, SUCCEEDED = 3, ERROR = 4)
// The network, the persistent data folder, the read-only built-in data folder.
QUIBBO_ENUM(DownloadLocation, int, REMOTE = 0, LOCAL_PERSISTANT = 1, LOCAL_BUILT_IN = 2)
// CACHE_TO_DISK writes the received bytes to the persistent copy; DOWNLOAD_TO_DISK streams the body into it.
QUIBBO_ENUM(EDownloadCaching, int, NO_CACHING = 0, CACHE_TO_DISK = 1, DOWNLOAD_TO_DISK = 2)
QUIBBO_ENUM(EDownloadAssetType, int, NONE = 0, TEXT = 1, TEXTURE = 2, ASSET_BUNDLE = 3, VIDEO = 4)
