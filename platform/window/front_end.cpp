// The registry of front ends and the choice of the front end for a run.
#include "platform/window/front_end.h"

#include <cstdlib>
#include <mutex>
#include <string_view>

#include "platform/window/headless.h"
#include "platform/window/window_module.h"

namespace korvane::window {

namespace {
// Picks the front end for a run and maps message box buttons to answers. Front ends put a named
// factory into one registry guarded by a mutex; the headless one is built directly and needs no
// entry. The choice looks at the environment first, then loads the window module if nothing is
// registered, tries the wanted name, then a registered one, and ends with headless as the last
// resort. No lock is held while a factory or the module loader runs.
struct Registry {
    std::mutex mutex;
    std::vector<std::pair<std::string, FrontEndFactory>> factories;
};
// A local static is built on first use, so registrations from static initialisers find it whatever
// the order of initialisation.
Registry& registry() {
    static Registry r;
    return r;
}
bool envSet(const char* name) {
    const char* v = std::getenv(name);
    return v && *v;
}
}  // namespace

std::vector<int> messageBoxAnswers(MessageBoxButtons buttons) {
    switch (buttons) {
        case MessageBoxButtons::Ok:
            return {answer::Ok};
        case MessageBoxButtons::OkCancel:
            return {answer::Ok, answer::Cancel};
        case MessageBoxButtons::YesNo:
            return {answer::Yes, answer::No};
        case MessageBoxButtons::YesNoCancel:
            return {answer::Yes, answer::No, answer::Cancel};
        case MessageBoxButtons::RetryCancel:
            return {answer::Retry, answer::Cancel};
        case MessageBoxButtons::AbortRetryIgnore:
            return {answer::Abort, answer::Retry, answer::Ignore};
    }
    return {answer::Ok};
}

int defaultAnswer(const MessageBoxRequest& request) {
    const std::vector<int> answers = messageBoxAnswers(request.buttons);
    const std::size_t i =
        request.defaultButton > 0 ? static_cast<std::size_t>(request.defaultButton) : 0;
    // An index past the buttons falls back to the first: for YesNo, 1 gives No (7) but 2 gives Yes
    // (6).
    return i < answers.size() ? answers[i] : answers.front();
}

bool registerFrontEnd(const std::string& name, FrontEndFactory factory) {
    Registry& r = registry();
    std::lock_guard lock(r.mutex);
    for (auto& entry : r.factories)
        if (entry.first == name) {
            // A repeated name replaces the factory but keeps its place in the order that
            // chooseFrontEnd searches.
            entry.second = std::move(factory);
            return true;
        }
    r.factories.emplace_back(name, std::move(factory));
    return true;
}

std::unique_ptr<FrontEnd> createFrontEnd(const std::string& name) {
    if (name == "headless") return std::make_unique<HeadlessFrontEnd>();
    // Copied out so that the factory runs after the lock is released; one that registers something
    // would otherwise block on the mutex.
    FrontEndFactory factory;
    {
        Registry& r = registry();
        std::lock_guard lock(r.mutex);
        for (auto& entry : r.factories)
            if (entry.first == name) factory = entry.second;
    }
    return factory ? factory() : nullptr;
}

std::unique_ptr<FrontEnd> chooseFrontEnd() {
    const char* wanted = std::getenv("KORVANE_FRONTEND");
    const std::string_view w = wanted ? wanted : "";
    if (w == "headless" || (!envSet("DISPLAY") && !envSet("WAYLAND_DISPLAY")))
        return std::make_unique<HeadlessFrontEnd>();
    // A display is there: the interactive front end comes with the window module, unless the
    // program has it linked in already.
    bool registered = false;
    {
        Registry& r = registry();
        std::lock_guard lock(r.mutex);
        registered = !r.factories.empty();
    }
    if (!registered) loadWindowModule();
    if (!w.empty())
        if (auto fe = createFrontEnd(std::string(w))) return fe;
    std::string first;
    {
        Registry& r = registry();
        std::lock_guard lock(r.mutex);
        // "gtk" wins wherever it stands; without it the first entry stays.
        for (auto& entry : r.factories)
            if (entry.first == "gtk" || first.empty()) first = entry.first;
    }
    if (!first.empty())
        if (auto fe = createFrontEnd(first)) return fe;
    return std::make_unique<HeadlessFrontEnd>();
}

}  // namespace korvane::window
