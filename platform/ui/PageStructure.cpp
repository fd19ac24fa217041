#include "PageStructure.h"

#include "InputLimits.h"

#include <QHash>
#include <QStringView>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>

#include <algorithm>
#include <iterator>
#include <string_view>
#include <utility>
#include <vector>

namespace PageStructure {

namespace {

// The kinds of element that the view's reading treats by rules of their own.
enum class Kind : quint8 {
    Other,
    Empty,  // takes no content: br, hr, img, meta
    Table,
    Row,      // tr
    Cell,     // td: without a row around it, the view puts a table and a row in first
    Heading,  // th: without a row around it, it goes to the page's top
    Group,    // thead, tbody, tfoot: only inside a table
    Caption,
    List,  // dl
    Term,  // dt, dd: only inside a dl
    Paragraph,
    Item,  // li
    Body,  // body and qt, never inside a head
    Head,
};

enum class Display : quint8 { Inline, Block, Table, Hidden };

struct Element {
    const char* name;
    Kind kind;
    Display display;
};

// The elements the view knows, in the order of their names, as it shows them; any other name is
// an inline element of no kind.
constexpr Element Elements[] = {
    {"a", Kind::Other, Display::Inline},         {"address", Kind::Other, Display::Inline},
    {"b", Kind::Other, Display::Inline},         {"big", Kind::Other, Display::Inline},
    {"blockquote", Kind::Other, Display::Block}, {"body", Kind::Body, Display::Block},
    {"br", Kind::Empty, Display::Inline},        {"caption", Kind::Caption, Display::Block},
    {"center", Kind::Other, Display::Block},     {"cite", Kind::Other, Display::Inline},
    {"code", Kind::Other, Display::Inline},      {"dd", Kind::Term, Display::Block},
    {"dfn", Kind::Other, Display::Inline},       {"div", Kind::Other, Display::Block},
    {"dl", Kind::List, Display::Block},          {"dt", Kind::Term, Display::Block},
    {"em", Kind::Other, Display::Inline},        {"font", Kind::Other, Display::Inline},
    {"h1", Kind::Other, Display::Block},         {"h2", Kind::Other, Display::Block},
    {"h3", Kind::Other, Display::Block},         {"h4", Kind::Other, Display::Block},
    {"h5", Kind::Other, Display::Block},         {"h6", Kind::Other, Display::Block},
    {"head", Kind::Head, Display::Hidden},       {"hr", Kind::Empty, Display::Block},
    {"html", Kind::Other, Display::Inline},      {"i", Kind::Other, Display::Inline},
    {"img", Kind::Empty, Display::Inline},       {"kbd", Kind::Other, Display::Inline},
    {"li", Kind::Item, Display::Block},          {"link", Kind::Other, Display::Hidden},
    {"meta", Kind::Empty, Display::Hidden},      {"nobr", Kind::Other, Display::Inline},
    {"ol", Kind::Other, Display::Block},         {"p", Kind::Paragraph, Display::Block},
    {"pre", Kind::Other, Display::Block},        {"qt", Kind::Body, Display::Block},
    {"s", Kind::Other, Display::Inline},         {"samp", Kind::Other, Display::Inline},
    {"script", Kind::Other, Display::Hidden},    {"small", Kind::Other, Display::Inline},
    {"span", Kind::Other, Display::Inline},      {"strong", Kind::Other, Display::Inline},
    {"style", Kind::Other, Display::Hidden},     {"sub", Kind::Other, Display::Inline},
    {"sup", Kind::Other, Display::Inline},       {"table", Kind::Table, Display::Table},
    {"tbody", Kind::Group, Display::Table},      {"td", Kind::Cell, Display::Block},
    {"tfoot", Kind::Group, Display::Table},      {"th", Kind::Heading, Display::Block},
    {"thead", Kind::Group, Display::Table},      {"title", Kind::Other, Display::Hidden},
    {"tr", Kind::Row, Display::Table},           {"tt", Kind::Other, Display::Inline},
    {"u", Kind::Other, Display::Inline},         {"ul", Kind::Other, Display::Block},
    {"var", Kind::Other, Display::Inline},
};

constexpr bool sortedByName()
{
    for (size_t i = 1; i < std::size(Elements); ++i) {
        if (!(std::string_view(Elements[i - 1].name) < std::string_view(Elements[i].name)))
            return false;
    }
    return true;
}
static_assert(sortedByName(), "lookup searches the elements by name");

constexpr Element Unknown{"", Kind::Other, Display::Inline};

const Element& lookup(const QString& name)
{
    const auto* found =
        std::lower_bound(std::begin(Elements), std::end(Elements), name,
                         [](const Element& e, const QString& n) { return n > QLatin1String(e.name); });
    return found != std::end(Elements) && name == QLatin1String(found->name) ? *found : Unknown;
}

bool isTableStructure(Kind kind)
{
    return kind == Kind::Table || kind == Kind::Row || kind == Kind::Cell || kind == Kind::Heading ||
           kind == Kind::Group || kind == Kind::Caption;
}

// What an open element the view may hold: not every element here is certainly open in the view's
// reading (a rule whose outcome cannot be told from the text leaves those it may have closed
// "unsure"), but every element the view holds open is here, in the same order. So its depth, and
// the tables around a point, are never more in the view than here.
struct Open {
    int tag;  // the name, by its number
    Kind kind;
    bool block;        // shown as a block, unless it may be hidden
    bool mayBeHidden;  // inside (or after) what the view hides, it may show nothing, not a block
    // Counts and nearest entries from the bottom up to this one (-1: none).
    int tables;
    int hidden;
    int nearestRow;
    int nearestTable;
    int nearestRowParent;  // table, thead, tbody or tfoot
    int nearestList;
    int nearestParagraphOrBlock;  // a paragraph, or a block that is certainly one
    int nearestHiddenBlock;       // a block that may be hidden
};

// Where the view puts a new element: the entries that stay below it, and the table (and row)
// it may put in first when a row or cell comes without its table.
struct Placement {
    bool certain = true;
    qsizetype keep = 0;
    int implicit = 0;  // 1: a table; 2: a table and a row
    int depth = 0;     // of the new element
    int tables = 0;    // around the new element, its own included
};

class OpenElements {
public:
    qsizetype size() const { return qsizetype(open_.size()); }
    int tables() const { return open_.empty() ? 0 : open_.back().tables; }

    Placement place(Kind kind) const
    {
        Placement at;
        at.keep = size();
        switch (kind) {
            case Kind::Item:
                if (!open_.empty())
                    settle(at, size() - 1, top().kind == Kind::Item ? size() - 1 : size());
                break;
            case Kind::Cell:
                if (top().nearestRow < 0)
                    at.implicit = 2;  // no row anywhere: the view adds a table and a row, closing nothing
                else if (top().nearestRow < unsure_)
                    unsettled(at, 2);
                else
                    settle(at, top().nearestRow, top().nearestRow + 1);
                break;
            case Kind::Heading:
                if (top().nearestRow < 0)
                    at.keep = 0;  // no row: it goes to the page's top
                else
                    settle(at, top().nearestRow, top().nearestRow + 1);
                break;
            case Kind::Row:
                if (top().nearestTable < 0)
                    at.implicit = 1;
                else if (top().nearestTable < unsure_)
                    unsettled(at, 1);
                else
                    settle(at, top().nearestRowParent, top().nearestRowParent + 1);
                break;
            case Kind::Group:
            case Kind::Caption:
                if (top().nearestTable < 0)
                    at.keep = 0;
                else
                    settle(at, top().nearestTable, top().nearestTable + 1);
                break;
            case Kind::Term:
                if (top().nearestList < 0)
                    at.keep = 0;
                else
                    settle(at, top().nearestList, top().nearestList + 1);
                break;
            case Kind::Body: {
                qsizetype below = size() - 1;
                while (below >= 0 && open_[size_t(below)].kind == Kind::Head)
                    --below;
                settle(at, below, below + 1);
                break;
            }
            case Kind::Paragraph:
                placeParagraph(at);
                break;
            default:
                break;
        }
        const int tablesBelow = at.keep > 0 ? open_[size_t(at.keep - 1)].tables : 0;
        at.depth = int(at.keep) + at.implicit + 1;
        at.tables = tablesBelow + (at.implicit > 0 ? 1 : 0) + (kind == Kind::Table ? 1 : 0);
        return at;
    }

    void open(const Placement& at, int tag, const Element& element, bool staysOpen)
    {
        if (at.certain) {
            open_.resize(size_t(at.keep));
            unsure_ = std::min(unsure_, at.keep);
        } else {
            unsure_ = size();  // whatever the view may have closed
        }
        if (at.implicit > 0)
            push(tableTag, Kind::Table, Display::Inline);
        if (at.implicit > 1)
            push(rowTag, Kind::Row, Display::Inline);
        if (!at.certain)
            unsure_ = size();  // a table or row the view may not have put in
        seenHidden_ = seenHidden_ || element.display == Display::Hidden;
        if (staysOpen)
            push(tag, element.kind, element.display, element.name[0] == 0);
    }

    void close(int tag)
    {
        for (qsizetype i = size() - 1; i >= 0; --i) {
            if (open_[size_t(i)].tag != tag)
                continue;
            if (i >= unsure_) {
                open_.resize(size_t(i));
            } else {
                unsure_ = size();  // the view may close it, or one further down, or nothing
            }
            return;
        }
    }

    static constexpr int tableTag = 0;
    static constexpr int rowTag = 1;

private:
    const Open& top() const
    {
        static const Open none{-1, Kind::Other, false, false, 0, 0, -1, -1, -1, -1, -1, -1};
        return open_.empty() ? none : open_.back();
    }

    // The walk down from the top to the entry at stop (-1: the page's top) settles where the new
    // element goes when every entry it passes is surely open.
    void settle(Placement& at, qsizetype stop, qsizetype keep) const
    {
        const bool sure = stop >= 0 ? stop >= unsure_ : unsure_ == 0;
        if (sure)
            at.keep = keep;
        else
            unsettled(at, 0);
    }

    void unsettled(Placement& at, int implicit) const
    {
        at.certain = false;
        at.keep = size();
        at.implicit = implicit;
    }

    // A paragraph closes a paragraph it stands in when only inline elements lie between, and one
    // that is its parent: through elements that may be hidden either may happen, and the view's
    // choice counts only where both lead to the same place.
    void placeParagraph(Placement& at) const
    {
        if (open_.empty())
            return;
        const qsizetype topIndex = size() - 1;
        const qsizetype ownParent = top().kind == Kind::Paragraph ? topIndex : topIndex + 1;
        qsizetype outcome = -2;
        const auto add = [&outcome](qsizetype keep) {
            if (outcome == -2)
                outcome = keep;
            return outcome == keep;
        };
        qsizetype from = topIndex;
        while (true) {
            const int stop = from >= 0 ? open_[size_t(from)].nearestParagraphOrBlock : -1;
            const int hidden = from >= 0 ? open_[size_t(from)].nearestHiddenBlock : -1;
            if (hidden > stop && !add(ownParent))
                return unsettled(at, 0);
            if (stop >= 0 && stop < unsure_)
                return unsettled(at, 0);
            if (stop < 0) {
                if (unsure_ > 0 || !add(ownParent))
                    return unsettled(at, 0);
                break;
            }
            const Open& e = open_[size_t(stop)];
            const bool paragraph = e.kind == Kind::Paragraph;
            if (!add(paragraph ? stop : ownParent))
                return unsettled(at, 0);
            if (!e.mayBeHidden)
                break;
            from = stop - 1;  // a paragraph that may be hidden: the walk may go on below it
        }
        at.keep = outcome;
    }

    void push(int tag, Kind kind, Display display, bool unknown = false)
    {
        const Open& below = top();
        Open e{};
        e.tag = tag;
        e.kind = kind;
        e.mayBeHidden = display == Display::Hidden || below.hidden > 0 || (unknown && seenHidden_);
        e.block = display == Display::Block;
        const int self = int(open_.size());
        e.tables = below.tables + (kind == Kind::Table ? 1 : 0);
        e.hidden = below.hidden + (e.mayBeHidden ? 1 : 0);
        e.nearestRow = kind == Kind::Row ? self : below.nearestRow;
        e.nearestTable = kind == Kind::Table ? self : below.nearestTable;
        e.nearestRowParent = kind == Kind::Table || kind == Kind::Group ? self : below.nearestRowParent;
        e.nearestList = kind == Kind::List ? self : below.nearestList;
        e.nearestParagraphOrBlock =
            kind == Kind::Paragraph || (e.block && !e.mayBeHidden) ? self : below.nearestParagraphOrBlock;
        e.nearestHiddenBlock = e.block && e.mayBeHidden ? self : below.nearestHiddenBlock;
        open_.push_back(e);
    }

    std::vector<Open> open_;
    // The entries below this index are unsure; those from it up are surely open in the view. Only
    // a rule the text cannot settle makes entries unsure, and then all of them, so the unsure
    // ones are always the lowest.
    qsizetype unsure_ = 0;
    bool seenHidden_ = false;  // an element the view hides has come: an unknown one may hide too
};

// The view's reading of a page's text, one piece at a time: text up to a "<", a comment or
// declaration, an end tag or a start tag, each as far as the view takes it.
class Reader {
public:
    enum class Piece { Text, Declaration, EndTag, StartTag };

    explicit Reader(const QString& html) : s_(html), n_(html.size()) {}

    bool atEnd() const { return pos_ >= n_; }

    // The next piece: its kind, where it starts, and for a tag its lower-case name, whether that
    // name is odd (quoted, or with a character reference, which the view would resolve) and
    // whether the tag closes itself.
    Piece next()
    {
        start_ = pos_;
        name_.clear();
        odd_ = false;
        closed_ = false;
        if (s_[pos_] != u'<') {
            const qsizetype lt = s_.indexOf(u'<', pos_);
            pos_ = lt < 0 ? n_ : lt;
            return Piece::Text;
        }
        ++pos_;
        eatSpace();
        if (at(pos_, u'!')) {
            ++pos_;
            if (at(pos_, u'-') && at(pos_ + 1, u'-')) {
                const qsizetype end = s_.indexOf(QLatin1String("-->"), pos_ + 2);
                pos_ = end < 0 ? n_ : end + 3;
            } else {
                skipPast(u'>');
            }
            return Piece::Declaration;
        }
        if (at(pos_, u'/')) {
            ++pos_;
            name_ = word().toString().toLower().trimmed();
            skipPast(u'>');
            return Piece::EndTag;
        }
        name_ = word().toString().toLower();
        if (pos_ < n_ && s_[pos_].isSpace())
            attributes();
        while (pos_ < n_ && s_[pos_] != u'>') {
            if (s_[pos_] == u'/')
                closed_ = true;
            ++pos_;
        }
        pos_ = std::min(pos_ + 1, n_);
        return Piece::StartTag;
    }

    QStringView piece() const { return QStringView(s_).mid(start_, pos_ - start_); }
    const QString& name() const { return name_; }
    bool odd() const { return odd_; }
    bool closed() const { return closed_; }

private:
    bool at(qsizetype i, char16_t c) const { return i < n_ && s_[i] == c; }

    void eatSpace()
    {
        while (pos_ < n_ && s_[pos_].isSpace() && s_[pos_] != QChar::ParagraphSeparator)
            ++pos_;
    }

    void skipPast(char16_t c)
    {
        while (pos_ < n_ && s_[pos_++] != c) {
        }
    }

    // A word as the view reads it: quoted in double or single quotes (a single quote after a
    // backslash does not end it), or up to ">", "/>", "<", "=" or a blank. What a quoted word or a
    // character reference holds is not worked out: such a word is only marked odd.
    QStringView word()
    {
        if (at(pos_, u'"') || at(pos_, u'\'')) {
            const QChar quote = s_[pos_++];
            const qsizetype first = pos_;
            qsizetype last = n_;
            while (pos_ < n_) {
                const QChar c = s_[pos_++];
                if (c == quote && (quote == u'"' || s_[pos_ - 2] != u'\\')) {
                    last = pos_ - 1;
                    break;
                }
            }
            odd_ = true;
            return QStringView(s_).mid(first, last - first);
        }
        const qsizetype first = pos_;
        while (pos_ < n_) {
            const QChar c = s_[pos_];
            if (c == u'>' || (c == u'/' && at(pos_ + 1, u'>')) || c == u'<' || c == u'=' || c.isSpace())
                break;
            if (c == u'&')
                odd_ = true;
            ++pos_;
        }
        return QStringView(s_).mid(first, pos_ - first);
    }

    void attributes()
    {
        const bool oddName = odd_;
        while (pos_ < n_) {
            eatSpace();
            if (at(pos_, u'>') || at(pos_, u'/'))
                break;
            if (word().isEmpty())
                break;
            eatSpace();
            if (at(pos_, u'=')) {
                ++pos_;
                eatSpace();
                word();
            }
        }
        odd_ = oddName;  // only the name's own oddness counts
    }

    const QString& s_;
    const qsizetype n_;
    qsizetype pos_ = 0;
    qsizetype start_ = 0;
    QString name_;
    bool odd_ = false;
    bool closed_ = false;
};

// Where a run of text without a break opportunity grows past InputLimits::PageWordLength, a
// zero-width space gives it one: the view then wraps it as any long line, and shows nothing more.
// The run counts each character of the text as written (a reference by its length, so never less
// than the view shows), goes on across tags, each counting PageWordTagWeight once the run has
// begun, and ends at the page's own break opportunities when they are trusted: a blank, a
// zero-width space, and the start of a block or a line. A character reference and a surrogate
// pair are never split.
class WordBreaks {
public:
    static constexpr char16_t Break = 0x200B;

    enum class PageBreaks { Trusted, Ignored };
    WordBreaks(PageBreaks pageBreaks, bool references)
        : trusted_(pageBreaks == PageBreaks::Trusted), references_(references)
    {
    }

    // The text appended to out, with breaks where its runs are too long.
    void put(QString& out, QStringView text)
    {
        const char16_t* s = text.utf16();  // read as plain numbers: every character passes here
        const qsizetype n = text.size();
        qsizetype from = 0;
        for (qsizetype i = 0; i < n;) {
            if (trusted_ && isBreak(s[i])) {
                run_ = 0;
                ++i;
                continue;
            }
            const qsizetype unit = (s[i] == u'&' || QChar::isHighSurrogate(s[i])) ? unitLength(s, n, i) : 1;
            if (run_ >= InputLimits::PageWordLength) {
                out += text.mid(from, i - from);
                out += QChar(Break);
                from = i;
                run_ = 0;
            }
            run_ += unit;
            i += unit;
        }
        out += text.mid(from);
        count_ += n;
    }

    // A tag: one that starts a block or a line ends the run; any other inside a run weighs, since
    // the view lays each change of format out as a piece of its own.
    void tag(bool breaks)
    {
        if (breaks && trusted_)
            run_ = 0;
        else if (run_ > 0)
            run_ += InputLimits::PageWordTagWeight;
    }

    // How much text it was given.
    qsizetype count() const { return count_; }

private:
    // A blank, or a zero-width space.
    static bool isBreak(char16_t c)
    {
        return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r' || c == Break;
    }

    // A character reference as the view reads it ("&", at most eight characters but no blank,
    // ";"), a surrogate pair, or one character.
    qsizetype unitLength(const char16_t* s, qsizetype n, qsizetype i) const
    {
        if (QChar::isHighSurrogate(s[i]) && i + 1 < n && QChar::isLowSurrogate(s[i + 1]))
            return 2;
        if (!references_ || s[i] != u'&')
            return 1;
        for (qsizetype j = i + 1; j < n && j <= i + 9; ++j) {
            if (s[j] == u';')
                return j - i + 1;
            if (QChar::isSpace(s[j]))
                break;
        }
        return 1;
    }

    bool trusted_;
    bool references_;
    qsizetype run_ = 0;
    qsizetype count_ = 0;
};

// The weight of a character inside that many tables.
qint64 weight(int tables)
{
    return tables == 0 ? 0 : qint64(1) << tables;
}

struct Pass {
    QString page;
    bool fits = true;     // within InputLimits::PageTableWork
    bool tables = false;  // it keeps a table, or a row or cell the view makes one for
    bool longText = false;  // text enough for a run in the view past twice the word bound
};

// The page with tables kept to tableDepth levels and breaks in the long runs of its text; gives
// up once its tables weigh too much, when a level may still go.
Pass bound(const QString& html, int tableDepth, WordBreaks::PageBreaks pageBreaks)
{
    Pass out;
    out.page.reserve(html.size());
    OpenElements open;
    QHash<QString, int> tags{{QStringLiteral("table"), OpenElements::tableTag},
                             {QStringLiteral("tr"), OpenElements::rowTag}};
    const auto tagNumber = [&tags](const QString& name) {
        auto found = tags.constFind(name);
        if (found == tags.constEnd())
            found = tags.insert(name, int(tags.size()));
        return *found;
    };
    int flattened = 0;  // flattened tables open, by their own tags
    // A flattened cell ends in a blank and a row in a line break, once after some text.
    bool spaced = true;
    bool broken = true;
    qint64 work = 0;
    const auto put = [&](QStringView text) {
        out.page += text;
        work += text.size() * weight(open.tables());
    };
    WordBreaks words(pageBreaks, true);
    // The text of a script or a style, up to its first tag, is never shown: it stays as it is.
    bool hidden = false;

    Reader reader(html);
    while (!reader.atEnd()) {
        const Reader::Piece piece = reader.next();
        const bool inHidden = std::exchange(hidden, false);
        if (piece == Reader::Piece::Text || piece == Reader::Piece::Declaration) {
            if (piece == Reader::Piece::Text && !inHidden) {
                words.put(out.page, reader.piece());
                work += reader.piece().size() * weight(open.tables());
            } else {
                put(reader.piece());
            }
            if (piece == Reader::Piece::Text && !reader.piece().trimmed().isEmpty())
                spaced = broken = false;
            // A comment leaves the text on either side in one piece of the view's.
            hidden = inHidden && piece == Reader::Piece::Declaration;
        } else if (reader.odd()) {
            // Left out.
        } else if (piece == Reader::Piece::EndTag) {
            const Element& element = lookup(reader.name());
            if (element.kind == Kind::Empty) {
                // Left out: the view would reopen what stood before the element.
            } else if (flattened > 0 && isTableStructure(element.kind)) {
                if (element.kind == Kind::Table)
                    --flattened;
                if (element.kind == Kind::Cell || element.kind == Kind::Heading) {
                    if (!spaced)
                        put(u" ");
                    spaced = true;
                } else if (element.kind != Kind::Group && !broken) {
                    put(u"<br>");  // it closes and opens nothing
                    spaced = broken = true;
                }
            } else {
                put(reader.piece());
                words.tag(false);
                if (!reader.name().isEmpty())
                    open.close(tagNumber(reader.name()));
            }
        } else if (reader.name().isEmpty()) {
            put(reader.piece());  // a nameless tag: the view makes nothing of it
        } else {
            const Element& element = lookup(reader.name());
            if (flattened > 0 && isTableStructure(element.kind)) {
                if (element.kind == Kind::Table)
                    ++flattened;
                continue;
            }
            const Placement at = open.place(element.kind);
            if (at.tables > tableDepth || at.depth > InputLimits::PageElementDepth) {
                // Flattened, or cut; a table's rows and cells go with it.
                if (element.kind == Kind::Table)
                    ++flattened;
                continue;
            }
            put(reader.piece());
            words.tag(element.display == Display::Block || element.display == Display::Table ||
                      reader.name() == u"br");
            out.tables = out.tables || at.tables > 0;
            if (element.kind == Kind::Cell || element.kind == Kind::Heading)
                work += InputLimits::PageCellWeight * weight(at.tables);
            const bool staysOpen = element.kind != Kind::Empty && !reader.closed();
            open.open(at, tagNumber(reader.name()), element, staysOpen);
            hidden = staysOpen && (reader.name() == u"script" || reader.name() == u"style");
        }
        if (work > InputLimits::PageTableWork && tableDepth > 0) {
            out.fits = false;
            return out;
        }
    }
    out.longText = words.count() > 2 * InputLimits::PageWordLength;
    return out;
}

// The view's own reading of a page, without its layout, loading nothing.
class Reading final : public QTextDocument {
protected:
    QVariant loadResource(int, const QUrl&) override { return {}; }
};

// Whether the tables of the page, as the view's reading builds them, keep within both bounds.
// That reading also places a table by where it left off writing, which may be inside a table
// that the page has closed already: the text alone does not tell every table's depth.
bool tablesFit(const QTextDocument& document)
{
    struct Frame {
        QTextFrame* frame;
        int tables;
    };
    std::vector<Frame> frames{{document.rootFrame(), 0}};
    qint64 work = 0;
    while (!frames.empty()) {
        const Frame at = frames.back();
        frames.pop_back();
        if (at.tables > InputLimits::PageTableDepth)
            return false;
        if (const auto* table = qobject_cast<QTextTable*>(at.frame))
            work += InputLimits::PageCellWeight * weight(at.tables) * table->rows() * table->columns();
        for (auto it = at.frame->begin(); !it.atEnd(); ++it) {
            if (QTextFrame* child = it.currentFrame())
                frames.push_back({child, at.tables + (qobject_cast<QTextTable*>(child) ? 1 : 0)});
            else
                work += it.currentBlock().length() * weight(at.tables);
        }
    }
    return work <= InputLimits::PageTableWork;
}

// Whether the view's reading of the page keeps every run without a break opportunity within
// twice the bound in the blocks it wraps. The page's text alone does not tell which of its breaks
// the view keeps: it hides a title's or a style's text and at times the text after them, with
// their blanks and blocks, and turns the blanks inside <nobr> into no-break spaces. A block laid
// out as one line (pre, nowrap) takes time only in step with its length.
bool wordsFit(const QTextDocument& document)
{
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        if (block.blockFormat().nonBreakableLines())
            continue;
        const QString text = block.text();
        const QStringView view(text);
        qsizetype run = 0;
        for (const char16_t* c = view.utf16(); c != view.utf16() + view.size(); ++c) {
            const bool breaks = *c == u' ' || *c == u'\t' || *c == WordBreaks::Break ||
                                *c == QChar::LineSeparator || *c == QChar::ObjectReplacementCharacter;
            run = breaks ? 0 : run + 1;
            if (run > 2 * InputLimits::PageWordLength)
                return false;
        }
    }
    return true;
}

}  // namespace

QString bounded(const QString& html)
{
    int depth = InputLimits::PageTableDepth;
    Pass pass = bound(html, depth, WordBreaks::PageBreaks::Trusted);
    while (!pass.fits)
        pass = bound(html, --depth, WordBreaks::PageBreaks::Trusted);  // without tables, it always fits
    if (!pass.tables && !pass.longText)
        return pass.page;
    Reading document;
    document.setHtml(pass.page);
    if (pass.tables && !tablesFit(document)) {
        depth = 0;  // no table at all
        pass = bound(html, depth, WordBreaks::PageBreaks::Trusted);
        if (!pass.longText)
            return pass.page;
        document.setHtml(pass.page);
    }
    // Runs that the page's blanks and blocks do not end in the view: a break every so many
    // characters of its text, whatever the page's own.
    if (pass.longText && !wordsFit(document))
        return bound(html, depth, WordBreaks::PageBreaks::Ignored).page;
    return pass.page;
}

QString boundedPlainText(const QString& text)
{
    QString out;
    out.reserve(text.size());
    WordBreaks(WordBreaks::PageBreaks::Trusted, false).put(out, text);
    return out;
}

}  // namespace PageStructure
