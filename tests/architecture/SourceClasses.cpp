/*
 * Reads C++ sources as text and lists their classes with bases, data members and the body of
 * references(). The text first goes through codeOnly, so the braces and semicolons that remain can
 * be trusted to be structure. ClassReader then walks it character by character: an opening brace
 * pushes a Scope, a closing one pops it, and a semicolon inside a class body hands the collected
 * statement to membersOf. It is pattern matching rather than parsing, so the regular expressions
 * define which declarations are recognised.
 */
#include "tests/architecture/SourceClasses.h"

#include <fstream>
#include <regex>
#include <sstream>

#include "tests/architecture/SourceText.h"

namespace gm::test {
namespace {

namespace fs = std::filesystem;

const std::vector<std::string> kProductFolders = {
    "platform",   "state", "util",   "rampage", "rampage_levels", "rampage_menus", "hunt",
    "hunt_menus", "ads",   "scenes", "app"};

// A scope opened by a brace: a class body, or anything else (namespace,
// function, initializer), which keeps the statement it interrupted.
struct Scope {
  // Index into the reader's class list, or -1 for a scope that is no class body. An index stays
  // valid when the list grows, where a pointer would not.
  int classIndex = -1;
  bool isReferenceList = false;
  bool functionLike = false;
  std::size_t bodyStart = 0;
  std::string outerStatement;
  int outerLine = 0;
};

std::string trimmed(const std::string& s) {
  const auto first = s.find_first_not_of(" \t\n");
  if (first == std::string::npos) return "";
  return s.substr(first, s.find_last_not_of(" \t\n") - first + 1);
}

// A label has no semicolon, so it ends up at the front of the statement after it: "public:
// gm::Ref<X> a" becomes "gm::Ref<X> a". The lookahead keeps a double colon from being taken for a
// label.
std::string withoutAccessLabels(const std::string& statement) {
  static const std::regex label(R"(^\s*((public|protected|private)\s*:(?!:)\s*)+)");
  return trimmed(std::regex_replace(statement, label, ""));
}

// Template arguments go first, since they may contain a double colon of their own:
// "gm::Pool<gm::Row>" becomes "gm::Pool" and then "Pool".
std::string shortName(std::string name) {
  const auto angle = name.find('<');
  if (angle != std::string::npos) name.resize(angle);
  name = trimmed(name);
  const auto colons = name.rfind("::");
  return colons == std::string::npos ? name : name.substr(colons + 2);
}

std::vector<std::string> baseNames(const std::string& list) {
  std::vector<std::string> bases;
  for (const std::string& piece : splitAtTopLevelCommas(list)) {
    static const std::regex access(R"(\b(public|protected|private|virtual)\b)");
    const std::string name = shortName(std::regex_replace(piece, access, ""));
    // A class without bases gives one empty piece, which is dropped here.
    if (!name.empty()) bases.push_back(name);
  }
  return bases;
}

// The whole head must match, so "enum class Kind" is refused because of its first word. On a match
// it fills only name and bases; open() adds the file and the line.
bool startsAClass(const std::string& head, DeclaredClass& out) {
  static const std::regex classHead(
      R"(^(template\s*<[\s\S]*?>\s*)?(class|struct)\s+(\w+)\s*(final\s*)?(:\s*([\s\S]*))?$)");
  std::smatch m;
  if (!std::regex_match(head, m, classHead)) return false;
  out.name = m[3];
  out.bases = baseNames(m[6]);
  return true;
}

// Takes the last word, looking past one array bound: "int grid[4]" gives "grid".
std::string declaratorName(const std::string& declarator) {
  static const std::regex name(R"((\w+)\s*(\[[^\]]*\])?\s*$)");
  std::smatch m;
  return std::regex_search(declarator, m, name) ? std::string(m[1]) : std::string();
}

// One statement of a class body: its data members, none for anything else.
std::vector<DeclaredMember> membersOf(const std::string& rawStatement, int line) {
  const std::string statement = withoutAccessLabels(rawStatement);
  static const std::regex notAField(
      R"(^(using|static|friend|typedef|template|enum|virtual|explicit|constexpr|inline|return|operator|~)\b)");
  if (statement.empty() || std::regex_search(statement, notAField)) return {};
  std::vector<DeclaredMember> members;
  std::string type;
  for (const std::string& piece : splitAtTopLevelCommas(statement)) {
    // The initialiser is cut off first; otherwise a call in "int n = f()" would make the field
    // look like a function.
    const std::string declarator = trimmed(piece.substr(0, piece.find_first_of("={")));
    if (members.empty()) {
      if (declarator.find('(') != std::string::npos) return {};  // a function
      const std::string name = declaratorName(declarator);
      // The type is what stands before the name. Later declarators have only a name and reuse it:
      // "gm::Ref<X> a, b" gives both a and b the type "gm::Ref<X>".
      type = trimmed(declarator.substr(0, declarator.rfind(name)));
      if (name.empty() || type.empty()) return {};
      members.push_back({name, type, line});
    } else {
      const std::string name = declaratorName(declarator);
      if (!name.empty()) members.push_back({name, type, line});
    }
  }
  return members;
}

// Keeps references to the file name and the code, so both must outlive the reader.
class ClassReader {
 public:
  ClassReader(const std::string& file, const std::string& code) : file_(file), code_(code) {}

  std::vector<DeclaredClass> read() {
    for (pos_ = 0; pos_ < code_.size(); ++pos_) step(code_[pos_]);
    return classes_;
  }

 private:
  void step(char c) {
    if (c == '\n') ++line_;
    if (c == '{') return open();
    if (c == '}') return close();
    if (c == ';') return endStatement();
    // Skips blanks before a statement, so the line recorded below is that of its first visible
    // character.
    if (statement_.empty() && (c == ' ' || c == '\t' || c == '\n')) return;
    if (statement_.empty()) statementLine_ = line_;
    statement_ += c;
  }

  bool inClassBody() const { return !scopes_.empty() && scopes_.back().classIndex >= 0; }

  void open() {
    Scope scope{.bodyStart = pos_ + 1, .outerStatement = statement_, .outerLine = statementLine_};
    const std::string head = withoutAccessLabels(statement_);
    DeclaredClass declared;
    if (startsAClass(head, declared)) {
      declared.file = file_;
      declared.line = statementLine_;
      scope.classIndex = static_cast<int>(classes_.size());
      // Nothing of the class head is needed after the body, so the statement starts empty again
      // there.
      scope.outerStatement.clear();
      classes_.push_back(std::move(declared));
    } else {
      // No further opening parenthesis may follow the empty parameter list, so the brace opens the
      // function's own body; a const or a simple trailing return type may stand between.
      static const std::regex referenceList(R"(\breferences\s*\(\s*\)[^(]*$)");
      scope.isReferenceList = inClassBody() && std::regex_search(head, referenceList);
      // A parenthesis before the brace marks a function or a control statement, as opposed to an
      // initialiser.
      scope.functionLike = head.find('(') != std::string::npos;
    }
    scopes_.push_back(std::move(scope));
    statement_.clear();
  }

  void close() {
    if (scopes_.empty()) return;
    Scope scope = std::move(scopes_.back());
    scopes_.pop_back();
    // The scope is already popped, so the back of the stack is now the class that declares
    // references().
    if (scope.isReferenceList && inClassBody()) {
      DeclaredClass& owner = classes_[static_cast<std::size_t>(scopes_.back().classIndex)];
      owner.hasReferenceList = true;
      owner.referenceList = code_.substr(scope.bodyStart, pos_ - scope.bodyStart);
    }
    // After an initialiser the interrupted statement goes on: "gm::Ref<X> b{nullptr};" resumes as
    // "gm::Ref<X> b{}" and the semicolon then records b. A function body is followed by no
    // semicolon, so its head is dropped; kept, it would run into the next field and hide it.
    const bool keepsStatement = scope.classIndex < 0 && !scope.functionLike;
    statement_ = keepsStatement ? scope.outerStatement + "{}" : std::string();
    statementLine_ = scope.outerLine;
  }

  void endStatement() {
    // Statements directly inside function bodies or namespaces are dropped, so local variables do
    // not become members.
    if (inClassBody()) {
      DeclaredClass& owner = classes_[static_cast<std::size_t>(scopes_.back().classIndex)];
      for (DeclaredMember& m : membersOf(statement_, statementLine_)) owner.members.push_back(std::move(m));
    }
    statement_.clear();
  }

  const std::string& file_;
  const std::string& code_;
  std::vector<DeclaredClass> classes_;
  std::vector<Scope> scopes_;
  std::string statement_;
  int statementLine_ = 1;
  int line_ = 1;
  std::size_t pos_ = 0;
};

}  // namespace

std::vector<DeclaredClass> classesIn(const std::string& file, const std::string& text) {
  const std::string code = codeOnly(text);
  return ClassReader(file, code).read();
}

std::vector<DeclaredClass> productClasses(const fs::path& root) {
  std::vector<DeclaredClass> all;
  for (const std::string& folder : kProductFolders) {
    // Iterating over a folder that does not exist would throw, so it is skipped.
    if (!fs::is_directory(root / folder)) continue;
    for (const auto& entry : fs::recursive_directory_iterator(root / folder)) {
      const std::string ext = entry.path().extension().string();
      if (!entry.is_regular_file() || (ext != ".h" && ext != ".cpp")) continue;
      std::ifstream in(entry.path());
      std::stringstream text;
      text << in.rdbuf();
      // The generic form uses forward slashes on each platform, so reports read the same
      // everywhere.
      for (DeclaredClass& c : classesIn(fs::relative(entry.path(), root).generic_string(), text.str())) {
        all.push_back(std::move(c));
      }
    }
  }
  return all;
}

}  // namespace gm::test
