/*
 * Holds the single shared set of hooks, created empty on first use.
 */
#include "content/profile/content_hooks.h"

namespace {

ContentHooks& Hooks() {
    static ContentHooks hooks;
    return hooks;
}

}  // namespace

void ContentHooks::Set(ContentHooks hooks) {
    Hooks() = std::move(hooks);
}

const ContentHooks& ContentHooks::Get() {
    return Hooks();
}
