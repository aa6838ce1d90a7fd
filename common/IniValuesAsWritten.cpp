#include "IniValuesAsWritten.h"

namespace orbelune {

namespace {

bool IsBlank(QChar c) {
    return c == QLatin1Char(' ') || c == QLatin1Char('\t');
}

QString WithoutBlanksAtTheEnds(const QString& text) {
    qsizetype first = 0;
    qsizetype end = text.size();
    while (first < end && IsBlank(text[first])) ++first;
    while (end > first && IsBlank(text[end - 1])) --end;
    return text.mid(first, end - first);
}

// Text[From, To) with the escapes QSettings writes for a backslash and a quote decoded;
// every other backslash is one that was typed.
QString Unescaped(const QString& text, qsizetype from, qsizetype to) {
    QString out;
    out.reserve(to - from);
    for (qsizetype i = from; i < to; ++i) {
        const bool escape = text[i] == QLatin1Char('\\') && i + 1 < to &&
                            (text[i + 1] == QLatin1Char('\\') || text[i + 1] == QLatin1Char('"'));
        if (escape) ++i;
        out += text[i];
    }
    return out;
}

// True when Value is one double-quoted string: its only unescaped quote after the first
// is its last character.
bool IsQuoted(const QString& value) {
    if (value.size() < 2 || value.front() != QLatin1Char('"')) return false;
    for (qsizetype i = 1; i < value.size(); ++i) {
        if (value[i] == QLatin1Char('\\'))
            ++i;
        else if (value[i] == QLatin1Char('"'))
            return i == value.size() - 1;
    }
    return false;
}

QString ValueAsWritten(const QString& raw) {
    const QString value = WithoutBlanksAtTheEnds(raw);
    if (IsQuoted(value)) return Unescaped(value, 1, value.size() - 1);
    const qsizetype from = value.startsWith(QLatin1String("@@")) ? 1 : 0;
    return Unescaped(value, from, value.size());
}

// A line "Key=value" with blanks around the key, whose name is ASCII letters, digits and
// underscores; the value is all after the "=".
bool KeyLine(const QString& text, QString& key, QString& raw) {
    qsizetype at = 0;
    while (at < text.size() && IsBlank(text[at])) ++at;
    const qsizetype first = at;
    while (at < text.size() && text[at].unicode() < 128 &&
           (text[at].isLetterOrNumber() || text[at] == QLatin1Char('_')))
        ++at;
    if (at == first) return false;
    key = text.mid(first, at - first);
    while (at < text.size() && IsBlank(text[at])) ++at;
    if (at == text.size() || text[at] != QLatin1Char('=')) return false;
    raw = text.mid(at + 1);
    return true;
}

}  // namespace

QList<QPair<QString, QString>> IniValuesAsWritten(const QByteArray& Text, const QString& Section) {
    QList<QPair<QString, QString>> values;
    bool inSection = false;
    for (QByteArray line : Text.split('\n')) {
        if (line.endsWith('\r')) line.chop(1);
        const QString text = QString::fromUtf8(line);
        const QString start = WithoutBlanksAtTheEnds(text);
        if (start.startsWith(QLatin1Char('['))) {
            inSection = start == QLatin1Char('[') + Section + QLatin1Char(']');
            continue;
        }
        if (!inSection) continue;
        QString key;
        QString raw;
        if (KeyLine(text, key, raw)) values.append({key, ValueAsWritten(raw)});
    }
    return values;
}

}  // namespace orbelune
