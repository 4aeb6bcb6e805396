/*
 * Keeps the preferences in a hash map and records which entries a frame touched, so reads and
 * writes stay in memory. Setters and deleteKey change the entry and list its node once in dirty_;
 * flushFrame copies the listed nodes into a batch, resets the marks and submits the batch to the
 * writer. save does the same and then waits for the commit attempt. Without a writer the same
 * steps run and the batch is dropped.
 */
#include "platform/prefs/Preferences.h"

#include <algorithm>

#include "platform/prefs/PreferenceDatabase.h"

namespace gm {

std::unique_ptr<Preferences> Preferences::openFile(const std::filesystem::path& file,
                                                   PreferenceWriter::CommitMode mode) {
  PreferenceDatabase::Opened opened = PreferenceDatabase::open(file);
  std::unique_ptr<PreferenceWriter> writer;
  // Without a database the writer stays null, which is what makes the store memory-only.
  if (opened.database) writer = std::make_unique<PreferenceWriter>(std::move(opened.database), mode);
  std::unique_ptr<Preferences> store(new Preferences(std::move(writer)));
  store->values_.reserve(opened.values.size());
  // Loaded entries start clean, so opening a file does not write its values back.
  for (auto& [key, value] : opened.values) store->values_.emplace(std::move(key), Entry{std::move(value), false});
  return store;
}

std::unique_ptr<Preferences> Preferences::inMemory() { return std::unique_ptr<Preferences>(new Preferences(nullptr)); }

std::unique_ptr<Preferences> Preferences::inMemory(const std::vector<PreferenceChange>& seed) {
  std::unique_ptr<Preferences> store = inMemory();
  store->values_.reserve(seed.size());
  for (const PreferenceChange& entry : seed) {
    if (!std::holds_alternative<std::monostate>(entry.value)) store->values_[entry.key] = Entry{entry.value, false};
  }
  return store;
}

Preferences::Preferences(std::unique_ptr<PreferenceWriter> writer) : writer_(std::move(writer)) { dirty_.reserve(64); }

// The result can be ignored: writer_ is destroyed after this body, and its destructor tries once
// more to commit what is left.
Preferences::~Preferences() { save(); }

std::vector<PreferenceChange> Preferences::values() const {
  std::vector<PreferenceChange> held;
  held.reserve(values_.size());
  for (const auto& [key, entry] : values_) {
    // Keys deleted this frame are still in the map as markers and must not show up as held.
    if (!std::holds_alternative<std::monostate>(entry.value)) held.push_back(PreferenceChange{key, entry.value});
  }
  std::sort(held.begin(), held.end(),
            [](const PreferenceChange& a, const PreferenceChange& b) { return a.key < b.key; });
  return held;
}

int Preferences::getInt(std::string_view key, int fallback) const {
  const PreferenceValue* v = find(key);
  // No conversion between types: after setInt("a", 3), getFloat("a", 1.0f) gives 1.0, while
  // hasKey("a") is true.
  const int* i = v ? std::get_if<int>(v) : nullptr;
  return i ? *i : fallback;
}

float Preferences::getFloat(std::string_view key, float fallback) const {
  const PreferenceValue* v = find(key);
  const float* f = v ? std::get_if<float>(v) : nullptr;
  return f ? *f : fallback;
}

std::string Preferences::getString(std::string_view key, std::string_view fallback) const {
  const PreferenceValue* v = find(key);
  const std::string* s = v ? std::get_if<std::string>(v) : nullptr;
  return s ? *s : std::string(fallback);
}

bool Preferences::hasKey(std::string_view key) const { return find(key) != nullptr; }

void Preferences::setInt(std::string_view key, int value) { set(key, value); }
void Preferences::setFloat(std::string_view key, float value) { set(key, value); }

void Preferences::setString(std::string_view key, std::string_view value) {
  const auto it = values_.find(key);
  if (it != values_.end()) {
    // Assigning into a string already there reuses its buffer.
    if (auto* s = std::get_if<std::string>(&it->second.value)) {
      s->assign(value);
    } else {
      it->second.value = std::string(value);
    }
    markDirty(*it);
    return;
  }
  set(key, std::string(value));
}

void Preferences::deleteKey(std::string_view key) {
  const auto it = values_.find(key);
  if (it == values_.end() || std::holds_alternative<std::monostate>(it->second.value)) return;
  // Kept as a marker until the frame is handed over, so dirty_ never points at a freed node.
  it->second.value = std::monostate{};
  markDirty(*it);
}

void Preferences::deleteAll() {
  // dirty_ points into values_, so both are emptied together. Earlier changes of the frame need no
  // record, as the clear covers them: set a, deleteAll, set b hands over clearFirst with b alone.
  dirty_.clear();
  values_.clear();
  clearPending_ = true;
}

void Preferences::flushFrame() {
  if (dirty_.empty() && !clearPending_) {
    if (writer_) writer_->endFrame();
    return;
  }
  PreferenceBatch batch;
  batch.clearFirst = clearPending_;
  batch.changes.reserve(dirty_.size());
  for (Map::value_type* node : dirty_) {
    batch.changes.push_back(PreferenceChange{node->first, node->second.value});
    node->second.dirty = false;
  }
  dirty_.clear();
  clearPending_ = false;
  // Has to follow dirty_.clear(), since it frees nodes that dirty_ listed, and precede the submit,
  // which moves the batch away.
  dropHandedOverDeletes(batch);
  if (writer_) writer_->submit(std::move(batch));
}

bool Preferences::save() {
  flushFrame();
  // Waits for the last batch submitted, even if this flush added none, so a batch still queued
  // from an earlier frame counts too.
  return writer_ && writer_->waitDurable(writer_->lastSubmitted());
}

bool Preferences::persistent() const { return writer_ && !writer_->failed(); }

std::uint64_t Preferences::commitsOnDisk() const { return writer_ ? writer_->lastCommitted() : 0; }

const PreferenceValue* Preferences::find(std::string_view key) const {
  const auto it = values_.find(key);
  if (it == values_.end() || std::holds_alternative<std::monostate>(it->second.value)) return nullptr;
  return &it->second.value;
}

template <class T>
void Preferences::set(std::string_view key, T&& value) {
  auto it = values_.find(key);
  // A key deleted earlier in the frame is still found here; its marker is overwritten and the
  // node, already listed, goes out once with the new value.
  if (it == values_.end()) it = values_.emplace(std::string(key), Entry{}).first;
  it->second.value = std::forward<T>(value);
  markDirty(*it);
}

void Preferences::markDirty(Map::value_type& node) {
  // Values are read at the flush, so one listing is enough: setting a to 1 and then 2 hands over a
  // single change holding 2.
  if (node.second.dirty) return;
  node.second.dirty = true;
  dirty_.push_back(&node);
}

void Preferences::dropHandedOverDeletes(const PreferenceBatch& batch) {
  for (const PreferenceChange& change : batch.changes) {
    if (!std::holds_alternative<std::monostate>(change.value)) continue;
    const auto it = values_.find(change.key);
    if (it != values_.end() && std::holds_alternative<std::monostate>(it->second.value)) values_.erase(it);
  }
}

}  // namespace gm
