#pragma once

// Whether the operating system asks for dark windows. Qt 6.4 has no call for it, so this reads
// the Windows setting, the GTK theme name, or else the platform palette seen before the trainer
// applied its own.

namespace trainer {

class SystemTheme {
public:
    // Call before the trainer sets its own palette: it remembers the platform's.
    SystemTheme();

    bool prefersDark() const;

private:
    bool m_platformPaletteIsDark;
};

}  // namespace trainer
