/*
 * Checks addresses before they go to Qt's desktop services. Only http or https addresses with a
 * host, and mailto addresses with a recipient, pass the check. Local files go straight to the
 * system's application for their type.
 */
#include "app/shell/link_opener.h"

#include <QDesktopServices>

#include "app/shell/platform_paths.h"
#include "domain/support/log.h"

namespace trainer {

bool isOpenableLink(const QUrl& address) {
    if (!address.isValid()) {
        return false;
    }
    // The scheme is compared in lower case, so "HTTPS" passes just as "https" does.
    const QString scheme = address.scheme().toLower();
    if (scheme == "http" || scheme == "https") {
        return !address.host().isEmpty();
    }
    return scheme == "mailto" && !address.path().isEmpty();
}

bool openOutside(LinkOpener& opener, const QUrl& address) {
    return isOpenableLink(address) && opener.openLink(address);
}

bool DesktopLinkOpener::openLink(const QUrl& address) {
    if (!isOpenableLink(address)) {
        log::debug("LinkOpener", "Refused to open " + address.toString().toStdString());
        return false;
    }
    return QDesktopServices::openUrl(address);
}

bool DesktopLinkOpener::openFile(const std::filesystem::path& file) {
    return QDesktopServices::openUrl(QUrl::fromLocalFile(toQString(file)));
}

}  // namespace trainer
