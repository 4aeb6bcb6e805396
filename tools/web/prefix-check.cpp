// Proves the browser prefix: links every library into one program and runs
// what works without a page under node (SQLite, Bullet, zlib, libzip, the
// picture decoders' versions, SDL's version). Exits non-zero on any failure.
#include <SDL.h>
#include <SDL_mixer.h>
#include <btBulletDynamicsCommon.h>
#include <jpeglib.h>
#include <png.h>
#include <sqlite3.h>
#include <zip.h>
#include <zlib.h>

#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <string>

namespace {

// Runs one small check per library and turns the results into the exit code. Each check builds and
// releases its own objects and returns a bool, so the checks share no state. The main function
// prints the library versions, runs all the checks while filling a table, and then prints one line
// per entry, so a check that returns false does not hide the results of the others.
bool sqliteWorks() {
  sqlite3* db = nullptr;
  if (sqlite3_open(":memory:", &db) != SQLITE_OK) return false;
  int answer = 0;
  // One call runs all three statements, and the callback sees only the row of the SELECT. The
  // value arrives as text, and 41 + 1 must come back as 42 through the void pointer, since a
  // lambda passed as a C callback cannot capture.
  const int rc = sqlite3_exec(
      db, "CREATE TABLE t(v); INSERT INTO t VALUES (41); SELECT v + 1 FROM t;",
      [](void* out, int, char** values, char**) {
        *static_cast<int*>(out) = std::atoi(values[0]);
        // Anything but 0 would make SQLite abort the query and return an error code.
        return 0;
      },
      &answer, nullptr);
  sqlite3_close(db);
  return rc == SQLITE_OK && answer == 42;
}

bool bulletFalls() {
  // The world keeps pointers to these four objects, so they are declared before it and destroyed
  // after it.
  btDefaultCollisionConfiguration config;
  btCollisionDispatcher dispatcher(&config);
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  btDiscreteDynamicsWorld world(&dispatcher, &broadphase, &solver, &config);
  world.setGravity(btVector3(0, -10, 0));
  btSphereShape sphere(1);
  btDefaultMotionState motion(btTransform(btQuaternion::getIdentity(), btVector3(0, 10, 0)));
  btVector3 inertia;
  sphere.calculateLocalInertia(1, inertia);
  btRigidBody body(btRigidBody::btRigidBodyConstructionInfo(1, &motion, &sphere, inertia));
  world.addRigidBody(&body);
  for (int i = 0; i < 60; ++i) world.stepSimulation(1.0f / 60.0f);
  // The body, its shape and its motion state are declared after the world and so are destroyed
  // first; the body has to leave the world before that.
  world.removeRigidBody(&body);
  // One second of falling at 10 units per second squared covers about 5 units, so the sphere ends
  // near 5 from its start at 10. The limit of 6 leaves room for the error of the stepping.
  return body.getWorldTransform().getOrigin().y() < 6;
}

bool zlibRoundTrips() {
  const char text[] = "gravmoor gravmoor gravmoor gravmoor";
  Bytef packed[128];
  // In and out value: the room in the buffer before the call, the packed length after it. The
  // input is 36 bytes with its terminating NUL, so 128 is ample.
  uLongf packedSize = sizeof packed;
  if (compress(packed, &packedSize, reinterpret_cast<const Bytef*>(text), sizeof text) != Z_OK) return false;
  char back[sizeof text];
  uLongf backSize = sizeof back;
  return uncompress(reinterpret_cast<Bytef*>(back), &backSize, packed, packedSize) == Z_OK && backSize == sizeof text;
}

bool zipRejectsGarbage() {
  zip_error_t error;
  zip_error_init(&error);
  static const char garbage[] = "not a zip";
  // The 0 tells libzip not to free the buffer, which is a static array.
  zip_source_t* source = zip_source_buffer_create(garbage, sizeof garbage, 0, &error);
  zip_t* archive = source ? zip_open_from_source(source, ZIP_RDONLY, &error) : nullptr;
  const bool rejected = archive == nullptr;
  if (archive) zip_close(archive);
  // A successful open takes over the source, while a failed one leaves it with the caller, who
  // must free it.
  if (!archive && source) zip_source_free(source);
  zip_error_fini(&error);
  return rejected;
}

bool exceptionsAreCaught() {
  try {
    throw std::runtime_error("caught");
  } catch (const std::exception& e) {
    // Catching through the base class also exercises the matching of exception types at run time.
    return std::string(e.what()) == "caught";
  }
}

}  // namespace

int main(int, char**) {
  SDL_version sdl;
  SDL_GetVersion(&sdl);
  const SDL_version* mixer = Mix_Linked_Version();
  std::printf("SDL %d.%d.%d, SDL_mixer %d.%d.%d, SQLite %s, zlib %s, libpng %s, libjpeg %d, libzip %s\n", sdl.major,
              sdl.minor, sdl.patch, mixer->major, mixer->minor, mixer->patch, sqlite3_libversion(), zlibVersion(),
              png_get_libpng_ver(nullptr), JPEG_LIB_VERSION, zip_libzip_version());
  const struct {
    const char* name;
    bool ok;
  } checks[] = {{"sqlite", sqliteWorks()},
                {"bullet", bulletFalls()},
                {"zlib", zlibRoundTrips()},
                {"libzip", zipRejectsGarbage()},
                {"exceptions", exceptionsAreCaught()},
                {"sdl2", sdl.major == 2}};
  int failed = 0;
  for (const auto& check : checks) {
    std::printf("%s: %s\n", check.name, check.ok ? "ok" : "FAILED");
    failed += check.ok ? 0 : 1;
  }
  return failed == 0 ? 0 : 1;
}
