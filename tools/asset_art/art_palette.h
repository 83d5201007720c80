#pragma once

// The colours shared by the generated pictures, so the card pictures, the welcome picture and the
// mind map look like one family.

#include <QColor>

namespace trainer::art {

inline const QColor kBlue{0x25, 0x63, 0xEB};
inline const QColor kTeal{0x0E, 0x9F, 0x9A};
inline const QColor kAmber{0xE8, 0x9A, 0x0C};
inline const QColor kCoral{0xE8, 0x5D, 0x4A};
inline const QColor kGreen{0x22, 0x9A, 0x5E};
inline const QColor kViolet{0x7C, 0x5C, 0xD6};
inline const QColor kRose{0xD9, 0x46, 0x8A};
inline const QColor kIndigo{0x43, 0x38, 0xCA};
inline const QColor kSlate{0x33, 0x41, 0x55};
inline const QColor kPaper{0xFA, 0xFB, 0xFD};

// The colour mixed with white; amount 0 keeps it, 1 gives white.
inline QColor lighter(const QColor& colour, double amount) {
    const auto mix = [amount](int channel) {
        return static_cast<int>(channel + (255 - channel) * amount + 0.5);
    };
    return QColor(mix(colour.red()), mix(colour.green()), mix(colour.blue()));
}

}  // namespace trainer::art
