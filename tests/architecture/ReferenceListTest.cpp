/*
 * Checks that components list the references they hold, first over the real tree and then over
 * small class texts whose answer is known. Both go through the text reader in SourceClasses and
 * then unlistedReferences, and nothing planted here is compiled as code. The planted cases compare
 * exact field names in order, so they catch false reports as well as missed ones.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/architecture/ReferenceLists.h"
#include "tests/architecture/SourceClasses.h"
#include "tests/architecture/SourceText.h"

namespace {

TEST(ReferenceLists, EveryComponentNamesEveryReferenceItHoldsForInstantiateToCopy) {
  const auto classes = gm::test::productClasses(GRAVMOOR_SOURCE_DIR);
  // Guards against a scan that found nothing, which would leave no fields to report and pass.
  ASSERT_GT(classes.size(), 300u) << "the tree's sources were not found";
  const auto unlisted = gm::test::unlistedReferences(classes);
  EXPECT_TRUE(unlisted.empty()) << gm::test::joinedLines(unlisted);
}

struct PlantedSource {
  const char* name;
  const char* text;
  std::vector<std::string> unlisted;  // "Class::member", in order
};

// Runs the check on one planted text and cuts each report down to its field. The Behaviour class
// is added because a class counts as a component only if its chain of bases reaches the name
// Component, and the planted texts stop at Behaviour or at a base derived from it.
std::vector<std::string> unlistedFields(const std::string& text) {
  const auto base = gm::test::classesIn("platform/core/Behaviour.h", "class Behaviour : public Component {};");
  auto classes = gm::test::classesIn("game/Planted.h", text);
  classes.insert(classes.end(), base.begin(), base.end());
  std::vector<std::string> fields;
  for (const std::string& line : gm::test::unlistedReferences(classes)) {
    // A report such as "game/Planted.h:4 A::b holds a reference that ..." gives "A::b": the text
    // after the first space and before " holds". This depends on the wording in ReferenceLists.cpp
    // and on a path without spaces.
    fields.push_back(line.substr(line.find(' ') + 1, line.find(" holds") - line.find(' ') - 1));
  }
  return fields;
}

class PlantedSourceTest : public testing::TestWithParam<PlantedSource> {};

TEST_P(PlantedSourceTest, ReportsTheFieldsItsListLeavesOut) {
  EXPECT_EQ(unlistedFields(GetParam().text), GetParam().unlisted) << GetParam().text;
}

// Several texts carry traps for the reader: braces and a semicolon in a comment, a Ref inside a
// string literal, a brace initialiser, a function body between fields. In StructHeldByValue, rows
// is listed, so only the field inside Row is reported, and the Row pointer counts as no holding at
// all.
const PlantedSource kPlanted[] = {
    {"AllNamed",
     "class A : public gm::Behaviour {\n public:\n  gm::Ref<X> a;\n  std::vector<gm::Ref<Y>> b;\n"
     "  auto references() { return std::tie(a, b); }\n};\n",
     {}},
    {"OneLeftOut",
     "class A : public gm::Behaviour {\n  gm::Ref<X> a;\n  void f() { if (a) { g(); } }\n"
     "  gm::Ref<X> b{nullptr};\n  auto references() { return std::tie(a); }\n};\n",
     {"A::b"}},
    {"NoListAtAll",
     "class A : public Behaviour {\n private:\n  std::array<gm::Ref<X>, 3> parts;  // {;}\n};\n",
     {"A::parts"}},
    {"SeveralOnOneDeclaration",
     "class A : public gm::Behaviour {\n  gm::Ref<X> a, b,\n    c;\n"
     "  auto references() { return std::tie(a, c); }\n};\n",
     {"A::b"}},
    {"StructHeldByValue",
     "class A : public gm::Behaviour {\n public:\n  struct Row {\n    gm::Ref<X> icon;\n    int n = 0;\n  };\n"
     "  std::vector<Row> rows;\n  Row* current = nullptr;\n  auto references() { return std::tie(rows); }\n};\n",
     {"Row::icon"}},
    {"ComponentThroughABaseOfTheGame",
     "class Base : public gm::Behaviour {};\nclass A final : public Base {\n  gm::Ref<X> a;\n};\n",
     {"A::a"}},
    {"NotAComponentStaticOrPointer",
     "struct Parts {\n  gm::Ref<X> a;\n};\nclass A : public gm::Behaviour {\n  static inline gm::Ref<A> instance;\n"
     "  X* raw = nullptr;\n  const char* s = \"gm::Ref<X> q;\";\n};\n",
     {}},
};

INSTANTIATE_TEST_SUITE_P(ReferenceLists, PlantedSourceTest, testing::ValuesIn(kPlanted),
                         [](const testing::TestParamInfo<PlantedSource>& info) { return info.param.name; });

}  // namespace
