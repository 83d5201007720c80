#pragma once

// Hands web addresses and local documents to the system's browser, mail program or viewer. Only
// http, https and mailto addresses leave the program; anything else is refused.

#include <QUrl>
#include <filesystem>

namespace trainer {

// Whether the address may be handed to the system: http or https with a host, or mailto with a
// recipient.
bool isOpenableLink(const QUrl& address);

class LinkOpener {
public:
    virtual ~LinkOpener() = default;
    // Opens an openable address outside the program; false when refused or when that fails.
    virtual bool openLink(const QUrl& address) = 0;
    // Opens a local file in the system's application for its type; false when that fails.
    virtual bool openFile(const std::filesystem::path& file) = 0;
};

// Hands the address to the opener when it may leave the program; anything else is ignored
// without a word. Returns whether it was opened.
bool openOutside(LinkOpener& opener, const QUrl& address);

class DesktopLinkOpener final : public LinkOpener {
public:
    bool openLink(const QUrl& address) override;
    bool openFile(const std::filesystem::path& file) override;
};

}  // namespace trainer
