#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <unordered_map>
#include <vector>

#include <glm/glm.hpp>
#include <nlohmann/json.hpp>

#include "platform/render/Color.h"
#include "util/ArgumentException.h"
#include "util/Axis.h"
#include "util/TransfromObj.h"

namespace gm {
class SceneObject;
class Transform;
}  // namespace gm

namespace Kelvo {

// A type declares itself serialisable by giving the JSON library its
// to_json / from_json (for instance with NLOHMANN_DEFINE_TYPE_INTRUSIVE).
template <class T>
inline constexpr bool IsSerializable = nlohmann::detail::has_to_json<nlohmann::json, T>::value &&
                                       (nlohmann::detail::has_from_json<nlohmann::json, T>::value ||
                                        nlohmann::detail::has_non_default_from_json<nlohmann::json, T>::value);

// The framework's static toolbox: transforms, spatial queries, numbers,
// interpolation curves, colours and collection copies. Allocates nothing
// unless a new object is the result. Main thread only.
class KvTools {
 public:
  KvTools() = delete;

  // Caller-owned cache of the bias curve's exponent, one per repeatedly evaluated curve.
  class BiasLerpContext {
   public:
    float lastBias = -1.0f;
    float lastExponent = 0.0f;
  };

  // A development line of DrawCrossMark, for whoever shows them.
  struct DevLine {
    glm::vec3 from;
    glm::vec3 to;
    gm::Color color;
  };
  using DevLineSink = std::function<void(const DevLine&)>;

  // Scene objects and transforms.
  static void SetActiveOther(gm::SceneObject& _obj, gm::SceneObject& obj);
  static void SetActiveFalse(gm::SceneObject& _obj);
  static void SetActiveTrue(gm::SceneObject& _obj);
  static void SetPosition(gm::Transform& trans, float value, Axis axis);
  static void SetPosition(gm::Transform& trans, const gm::Transform& trans2);
  static void SetPosition(gm::Transform& trans, const glm::vec3& position, Axis ignoreAxis);
  static glm::vec3 SetVector3Axis(glm::vec3 pos, float value, Axis axis);
  static TransfromObj GetTransformValues(const gm::Transform& trans);
  static TransfromObj GetTransformValues(const gm::Transform& trans, bool isLocal);
  static void SetTransformValues(gm::Transform& trans, const TransfromObj& values, bool isLocal);
  static void SetTransformValues(gm::Transform& trans, const gm::Transform& values, bool isLocal);

  // Spatial queries.
  // orign plus offsets of 0..radius on the two axes other than aroundAxis (never negative).
  static glm::vec3 RandomPointInCircle(glm::vec3 orign, float radius, Axis aroundAxis);
  // Index of the nearest object (lowest index on ties); -1 with an error for an empty list.
  static int MiniDistanceFormlist(const gm::Transform& trans, const std::vector<gm::SceneObject*>& AllPoint);
  // Sorts in place by ascending distance and returns the same list.
  static std::vector<gm::Transform*>& DistanceSortlist(const gm::Transform& trans,
                                                       std::vector<gm::Transform*>& AllPoint);
  static bool IsExistInBoundary(glm::vec3 center, float width, float height, glm::vec3 target);
  // Whether target lies in the view cone of trans that is angle degrees wide.
  static bool IsExistAngle(const gm::Transform& trans, glm::vec3 target, float angle);
  // Whether the parent of the first collider overlapping the sphere carries tag.
  static bool Sensor(glm::vec3 origin, float radius, int layerMask, const std::string& tag);
  static bool Sensor(const gm::Transform& from, float radius, int layerMask, const std::string& tag);
  // The point of the line through first and second (2-vector y is world z) at world depth z.
  static glm::vec3 LinePoint(glm::vec2 first, glm::vec2 second, float y, float z);
  static glm::vec3 DirFromAngle(float angleInDegrees);
  static glm::vec3 DirFromAngle(float angleInDegrees, Axis axis);
  // Three lines of length through pos along the forward, up and right of trans.
  static void DrawCrossMark(glm::vec3 pos, const gm::Transform& trans, gm::Color col, float length);
  // Where DrawCrossMark lines go; none are shown until a sink is set.
  static void SetDevLineSink(DevLineSink sink);

  // Numbers. Zero spans follow float rules (infinite or not-a-number).
  static float ConvertToUnit(float MaxCapacity, float MaxUnit, float AmountRightNow);
  static float ConvertToValue(float MaxCapacity, float MaxUnit, float AmountinUnits);
  static float Rateof(float amount);
  // Nearest 32-bit integer, halves to even (2.5 gives 2); out of range saturates.
  static std::int32_t ToInt(double obj);
  // True with chance 1 / (100 div chancesPercentage); chancesPercentage is 1..100.
  static bool Probability(int chancesPercentage);
  static float ClampAngle(float angle);     // in (-360, 180]
  static float ClampAngle360(float angle);  // in [0, 360)
  static float Lin2Log(float val);
  static glm::vec3 Lin2Log(glm::vec3 val);

  // The random source of RandomPointInCircle and Probability; seed it for repeatable runs.
  static std::mt19937& RandomSource();
  static void SeedRandom(std::uint32_t seed);

  // Interpolation: curve forms normalise t = (x - x0) / (x1 - x0), unclamped.
  static float FastLerp(float from, float to, float t);
  static float LinearLerp(float x0, float y0, float x1, float y1, float x);
  static float LinearLerp(glm::vec2 from, glm::vec2 to, float t);
  static float CubicLerp(float x0, float y0, float x1, float y1, float x);
  static float CubicLerp(glm::vec2 from, glm::vec2 to, float t);
  static float TangentLerp(float x0, float y0, float x1, float y1, float a, float b, float x);
  static float TangentLerp(glm::vec2 from, glm::vec2 to, float a, float b, float t);
  static float HermiteLerp(float x0, float y0, float x1, float y1, float outTangent, float inTangent, float x);
  static float BiasRaw(float x, float bias);
  static float BiasWithContext(float x, float bias, BiasLerpContext& context);
  static float BiasedLerp(float x, float bias);
  static float BiasedLerp(float x, float bias, BiasLerpContext& context);

  // Colours.
  static int HexToDecimal(char ch);
  // A colour name of the table or #RGB, #RGBA, #RRGGBB, #RRGGBBAA; anything else is opaque black.
  static gm::Color ParseColor(const std::string& col);

  // Collections.
  template <class T>
  static std::vector<T> ConvertToList(const std::vector<T>& array) {
    return std::vector<T>(array.begin(), array.end());
  }
  template <class T, std::size_t N>
  static std::vector<T> ConvertToList(const std::array<T, N>& array) {
    return std::vector<T>(array.begin(), array.end());
  }
  template <class T, class T2>
  static std::vector<T> GetDictionaryKeys(const std::map<T, T2>& dict) {
    return keysOf<T>(dict);
  }
  template <class T, class T2>
  static std::vector<T> GetDictionaryKeys(const std::unordered_map<T, T2>& dict) {
    return keysOf<T>(dict);
  }

  // A deep copy through a write and read of the serialiser; null for a
  // null source. Throws ArgumentException ("The type must be serializable.",
  // parameter "source") for a type that is not serialisable, and lets the
  // serialiser's own errors reach the caller.
  template <class T>
  static std::unique_ptr<T> CloneObject(const T* source) {
    if constexpr (!IsSerializable<T>) {
      (void)source;
      throw ArgumentException("The type must be serializable.", "source");
    } else {
      if (source == nullptr) return nullptr;
      // The binary form, not JSON text: text cannot carry NaN, infinities or
      // strings that are not UTF-8, and the copy must be exact.
      std::stringstream stream(std::ios::in | std::ios::out | std::ios::binary);
      nlohmann::json::to_cbor(nlohmann::json(*source), stream);
      stream.seekg(0);
      return std::make_unique<T>(nlohmann::json::from_cbor(stream).template get<T>());
    }
  }

 private:
  template <class T, class Map>
  static std::vector<T> keysOf(const Map& dict) {
    std::vector<T> keys;
    keys.reserve(dict.size());
    for (const auto& entry : dict) keys.push_back(entry.first);
    return keys;
  }
  static float hermite(float t, float y0, float y1, float outTangent, float inTangent);
};

}  // namespace Kelvo
