#pragma once

#include <functional>
#include <string>

namespace emfpages {

// The library's one contact with a person: BeginDoc's "PDF erstellen". A Qt GUI process
// gets a modal box through the bridge module (emfpages/libemfpages_qtnotice.so beside the
// library, when installed), any other caller a line on standard error, so that a headless
// caller never waits for a click nobody can give.
class Notice final
{
public:
    using Handler = std::function<void(const std::string &text)>;

    static void show(const std::string &text);

    // Tests observe (and silence) the message here; an empty handler restores the real one.
    static void setHandler(Handler handler);

private:
    static void showOnPlatform(const std::string &text);
    static bool showThroughQtBridge(const std::string &text);
};

} // namespace emfpages
