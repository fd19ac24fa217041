#include "ObjectList.h"
#include "QtPrinters.h"

#include <gtest/gtest.h>

TEST(ObjectList, RemovesTheFirstEntryOfExactlyThatName)
{
    struct Case {
        const char* list;
        const char* name;
        const char* after;
        bool held;  // the list has an entry of that name
    };
    const Case cases[] = {
        {"espada:esp:", "esp", "espada:", true},          // a name that prefixes another
        {"esp:espada:esp:", "esp", "espada:esp:", true},  // only the first entry goes
        {"xesp:", "esp", "xesp:", false},                 // a name that ends another
        {"a:b:c:", "b", "a:c:", true},
        {"a:b:", "c", "a:b:", false},
        {"", "a", "", false},
        {"a:b", "b", "a:b", false},  // text after the last ":" is no entry
        {"a::b:", "", "a:b:", true},
        {"Espada:", "espada", "Espada:", false},  // letter case counts
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ObjectList::remove(c.list, c.name), QLatin1String(c.after)) << c.list << " - " << c.name;
        EXPECT_EQ(ObjectList::contains(c.list, c.name), c.held) << c.list << " - " << c.name;
    }
}

TEST(ObjectList, AppendsAtTheEnd)
{
    EXPECT_EQ(ObjectList::append("", "chave"), "chave:");
    EXPECT_EQ(ObjectList::append("espada:", "chave"), "espada:chave:");
}

TEST(ObjectList, RequestedNamesSupplyTheFinalColon)
{
    EXPECT_EQ(ObjectList::requestedNames("a:b"), (QStringList{"a", "b"}));
    EXPECT_EQ(ObjectList::requestedNames("a:b:"), (QStringList{"a", "b"}));
    EXPECT_EQ(ObjectList::requestedNames(":"), (QStringList{""}));
    EXPECT_EQ(ObjectList::requestedNames("a::b"), (QStringList{"a", "", "b"}));
    EXPECT_TRUE(ObjectList::requestedNames("").isEmpty());
}
