#include "Notice.h"

#include <dlfcn.h>

#include <cstdio>
#include <string>
#include <utility>

namespace emfpages {

namespace {

Notice::Handler &installedHandler()
{
    static Notice::Handler handler;
    return handler;
}

// Folder of this library; the bridge module lies in its subfolder emfpages/ (its own package).
std::string ownFolder()
{
    Dl_info info {};
    if (dladdr(reinterpret_cast<void *>(&ownFolder), &info) == 0 || info.dli_fname == nullptr)
        return {};
    std::string path = info.dli_fname;
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

} // namespace

void Notice::show(const std::string &text)
{
    if (installedHandler())
        installedHandler()(text);
    else
        showOnPlatform(text);
}

void Notice::setHandler(Handler handler)
{
    installedHandler() = std::move(handler);
}

void Notice::showOnPlatform(const std::string &text)
{
    if (showThroughQtBridge(text))
        return;
    std::fprintf(stderr, "%s\n", text.c_str());
    std::fflush(stderr);
}

bool Notice::showThroughQtBridge(const std::string &text)
{
    // Without Qt Widgets in the process there can be no QApplication: never load Qt ourselves.
    void *widgets = dlopen("libQt6Widgets.so.6", RTLD_LAZY | RTLD_NOLOAD);
    if (widgets == nullptr)
        return false;
    dlclose(widgets);

    // Not installed (the bridge is a package of its own): the caller gets standard error.
    const std::string bridgePath = ownFolder() + "emfpages/libemfpages_qtnotice.so";
    void *bridge = dlopen(bridgePath.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (bridge == nullptr)
        return false;
    using ShowFunction = int (*)(const char *);
    auto showModal = reinterpret_cast<ShowFunction>(dlsym(bridge, "emfpages_show_modal_notice"));
    // The bridge stays loaded: Qt may keep references into it (e.g. style objects).
    return showModal != nullptr && showModal(text.c_str()) == 0;
}

} // namespace emfpages
