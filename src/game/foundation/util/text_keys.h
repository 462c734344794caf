#pragma once
// Texts composed of two keys, and the choice between a text key and its touch variant, in
// the current chapter's texts.

#include <string>

// The base key's text with the placeholder replaced by the addition key's text.
std::string getSimpleCompoundLocalizedText(const std::string& base_key,
                                           const std::string& placeholder,
                                           const std::string& addition_key);
// base + "_TOUCH" on an idiom other than "pc" when that text exists; else base.
std::string getInputSpecificTextKey(const std::string& base_key);
