#pragma once

// The id rule that tells the user's own categories and explanations from the shipped ones.

namespace trainer {

// Shipped content uses ids below this; the editor and the import number from it up.
inline constexpr int kFirstUserContentId = 10000;

inline bool isUserContentId(int id) {
    return id >= kFirstUserContentId;
}

}  // namespace trainer
