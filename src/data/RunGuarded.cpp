#include "data/RunGuarded.h"

#include "data/TDatabaseError.h"
#include "platform/Platform.h"

#include <QString>

#include <exception>

namespace {

void showError(const QString &text)
{
    try {
        platform().showMessage(text);
    } catch (...) {
        // No platform installed (a tool without a window): nothing to show it on.
    }
}

} // namespace

bool RunGuarded(const std::function<void()> &aBody)
{
    try {
        aBody();
        return true;
    } catch (const TDatabaseError &error) {
        showError(error.Message());
    } catch (const std::exception &error) {
        showError(QString::fromUtf8(error.what()));
    } catch (...) {
        showError(QStringLiteral("Unbekannter Fehler"));
    }
    return false;
}
