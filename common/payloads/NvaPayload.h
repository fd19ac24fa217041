#pragma once

#include <QString>

#include <optional>

// nva: the name of an edited element, "|", its whole new text (lines separated by CR LF; further
// "|" belong to the text).
struct NvaPayload {
    QString name;
    QString text;

    bool operator==(const NvaPayload&) const = default;

    QString encode() const { return name + u'|' + text; }
    // As the server reads it: the name up to the first "|", the text is all after it; nullopt
    // without a "|".
    static std::optional<NvaPayload> decode(const QString& arguments);
};
