#include "platform/http/curl_library.h"

#include "platform/base/log.h"

#include <dlfcn.h>

#include <optional>

namespace {

// The library that the headers describe: the program is built against libcurl.so, whose name at run time this is.
constexpr const char* kName = "libcurl.so.4";

// Sets `function` to the library's function of that name; clears `found` when it has none.
template <typename Function>
void Find(void* handle, const char* name, Function& function, bool& found) {
    function = reinterpret_cast<Function>(dlsym(handle, name));
    if (function) return;
    Log::Error("[Http] {} lacks {}", kName, name);
    found = false;
}

std::optional<CurlLibrary> Open() {
    // Its own libraries stay out of the program's global scope, which every later lookup walks.
    void* handle = dlopen(kName, RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        const char* error = dlerror();
        Log::Error("[Http] The network library cannot be loaded: {}", error ? error : kName);
        return std::nullopt;
    }
    CurlLibrary curl{};
    bool found = true;
    Find(handle, "curl_global_init", curl.globalInit, found);
    Find(handle, "curl_global_cleanup", curl.globalCleanup, found);
    Find(handle, "curl_easy_init", curl.easyInit, found);
    Find(handle, "curl_easy_setopt", curl.easySetopt, found);
    Find(handle, "curl_easy_getinfo", curl.easyGetinfo, found);
    Find(handle, "curl_easy_cleanup", curl.easyCleanup, found);
    Find(handle, "curl_easy_strerror", curl.easyStrerror, found);
    Find(handle, "curl_multi_init", curl.multiInit, found);
    Find(handle, "curl_multi_add_handle", curl.multiAddHandle, found);
    Find(handle, "curl_multi_remove_handle", curl.multiRemoveHandle, found);
    Find(handle, "curl_multi_perform", curl.multiPerform, found);
    Find(handle, "curl_multi_info_read", curl.multiInfoRead, found);
    Find(handle, "curl_multi_cleanup", curl.multiCleanup, found);
    Find(handle, "curl_slist_append", curl.slistAppend, found);
    Find(handle, "curl_slist_free_all", curl.slistFreeAll, found);
    Find(handle, "curl_url", curl.url, found);
    Find(handle, "curl_url_set", curl.urlSet, found);
    Find(handle, "curl_url_get", curl.urlGet, found);
    Find(handle, "curl_url_cleanup", curl.urlCleanup, found);
    Find(handle, "curl_free", curl.free, found);
    // The handle stays open: the library's functions are called until the program ends.
    if (!found) return std::nullopt;
    return curl;
}

}  // namespace

const CurlLibrary* CurlLibrary::Get() {
    static const std::optional<CurlLibrary> library = Open();
    return library ? &*library : nullptr;
}
