#pragma once
// libcurl, opened the first time the game needs it rather than linked. A game that plays on its own machine (the
// backend in its own process, local and file addresses) never does, and a linked libcurl would have the loader map
// and bind, at every launch before the first frame, the two dozen libraries that it stands on: Kerberos, LDAP,
// GnuTLS, SSH, IDN and more.
//
//     const CurlLibrary* curl = CurlLibrary::Get();
//     if (!curl) return fail("The network library cannot be loaded");
//     CURL* easy = curl->easyInit();
//
// Its functions are those of curl.h, without the "curl_" in front of their names.
#include <curl/curl.h>

struct CurlLibrary {
    decltype(&curl_global_init) globalInit;
    decltype(&curl_global_cleanup) globalCleanup;
    decltype(&curl_easy_init) easyInit;
    decltype(&curl_easy_setopt) easySetopt;
    decltype(&curl_easy_getinfo) easyGetinfo;
    decltype(&curl_easy_cleanup) easyCleanup;
    decltype(&curl_easy_strerror) easyStrerror;
    decltype(&curl_multi_init) multiInit;
    decltype(&curl_multi_add_handle) multiAddHandle;
    decltype(&curl_multi_remove_handle) multiRemoveHandle;
    decltype(&curl_multi_perform) multiPerform;
    decltype(&curl_multi_info_read) multiInfoRead;
    decltype(&curl_multi_cleanup) multiCleanup;
    decltype(&curl_slist_append) slistAppend;
    decltype(&curl_slist_free_all) slistFreeAll;
    decltype(&curl_url) url;
    decltype(&curl_url_set) urlSet;
    decltype(&curl_url_get) urlGet;
    decltype(&curl_url_cleanup) urlCleanup;
    decltype(&curl_free) free;

    // The library, opened by the first call; none, logged once, when it cannot be opened. Main thread only.
    static const CurlLibrary* Get();
};
