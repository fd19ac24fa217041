#include "PageStructure.h"

#include "InputLimits.h"

#include <QHash>
#include <QStringView>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>

#include <algorithm>
#include <iterator>
#include <string_view>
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

// The weight of a character inside that many tables.
qint64 weight(int tables)
{
    return tables == 0 ? 0 : qint64(1) << tables;
}

struct Pass {
    QString page;
    bool fits = true;     // within InputLimits::PageTableWork
    bool tables = false;  // it keeps a table, or a row or cell the view makes one for
};

// One pass over a page that keeps its tables to tableDepth levels; it gives up once its tables
// weigh too much, when a level may still go.
class Bounding {
public:
    Bounding(const QString& html, int tableDepth) : html_(html), tableDepth_(tableDepth)
    {
        out_.page.reserve(html.size());
    }

    Pass run()
    {
        Reader reader(html_);
        while (!reader.atEnd()) {
            const Reader::Piece piece = reader.next();
            if (piece == Reader::Piece::Text || piece == Reader::Piece::Declaration) {
                put(reader.piece());
                if (piece == Reader::Piece::Text && !reader.piece().trimmed().isEmpty())
                    spaced_ = broken_ = false;
            } else if (reader.odd()) {
                // Left out.
            } else if (piece == Reader::Piece::EndTag) {
                endTag(reader);
            } else if (reader.name().isEmpty()) {
                put(reader.piece());  // a nameless tag: the view makes nothing of it
            } else {
                startTag(reader);
            }
            if (work_ > InputLimits::PageTableWork && tableDepth_ > 0) {
                out_.fits = false;
                return out_;
            }
        }
        return out_;
    }

private:
    void put(QStringView text)
    {
        out_.page += text;
        work_ += text.size() * weight(open_.tables());
    }

    int tagNumber(const QString& name)
    {
        auto found = tags_.constFind(name);
        if (found == tags_.constEnd())
            found = tags_.insert(name, int(tags_.size()));
        return *found;
    }

    void endTag(const Reader& reader)
    {
        const Element& element = lookup(reader.name());
        if (element.kind == Kind::Empty) {
            // Left out: the view would reopen what stood before the element.
        } else if (flattened_ > 0 && isTableStructure(element.kind)) {
            if (element.kind == Kind::Table)
                --flattened_;
            if (element.kind == Kind::Cell || element.kind == Kind::Heading) {
                if (!spaced_)
                    put(u" ");
                spaced_ = true;
            } else if (element.kind != Kind::Group && !broken_) {
                put(u"<br>");  // it closes and opens nothing
                spaced_ = broken_ = true;
            }
        } else {
            put(reader.piece());
            if (!reader.name().isEmpty())
                open_.close(tagNumber(reader.name()));
        }
    }

    void startTag(const Reader& reader)
    {
        const Element& element = lookup(reader.name());
        if (flattened_ > 0 && isTableStructure(element.kind)) {
            if (element.kind == Kind::Table)
                ++flattened_;
            return;
        }
        const Placement at = open_.place(element.kind);
        if (at.tables > tableDepth_ || at.depth > InputLimits::PageElementDepth) {
            // Flattened, or cut; a table's rows and cells go with it.
            if (element.kind == Kind::Table)
                ++flattened_;
            return;
        }
        put(reader.piece());
        out_.tables = out_.tables || at.tables > 0;
        if (element.kind == Kind::Cell || element.kind == Kind::Heading)
            work_ += InputLimits::PageCellWeight * weight(at.tables);
        const bool staysOpen = element.kind != Kind::Empty && !reader.closed();
        open_.open(at, tagNumber(reader.name()), element, staysOpen);
    }

    const QString& html_;
    const int tableDepth_;
    Pass out_;
    OpenElements open_;
    QHash<QString, int> tags_{{QStringLiteral("table"), OpenElements::tableTag},
                              {QStringLiteral("tr"), OpenElements::rowTag}};
    int flattened_ = 0;  // flattened tables open, by their own tags
    // A flattened cell ends in a blank and a row in a line break, once after some text.
    bool spaced_ = true;
    bool broken_ = true;
    qint64 work_ = 0;
};

// The page with tables kept to tableDepth levels.
Pass bound(const QString& html, int tableDepth)
{
    return Bounding(html, tableDepth).run();
}

// The view's own reading of a page, without its layout, loading nothing.
class Reading final : public QTextDocument {
protected:
    QVariant loadResource(int, const QUrl&) override { return {}; }
};

// Whether the tables of the page, as the view's reading builds them, keep within both bounds.
// That reading also places a table by where it left off writing, which may be inside a table
// that the page has closed already: the text alone does not tell every table's depth.
bool tablesFit(const QString& page)
{
    Reading document;
    document.setHtml(page);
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

}  // namespace

QString bounded(const QString& html)
{
    for (int depth = InputLimits::PageTableDepth; depth > 0; --depth) {
        Pass pass = bound(html, depth);
        if (!pass.fits)
            continue;
        if (!pass.tables || tablesFit(pass.page))
            return pass.page;
        break;
    }
    return bound(html, 0).page;  // no table at all
}

}  // namespace PageStructure
