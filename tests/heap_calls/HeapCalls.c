/* Counts a process's heap calls on every thread: malloc and its kin, each
 * forwarded to the C library's own. Loaded with LD_PRELOAD. The program named
 * by GRAVMOOR_HEAP_CALLS_PROGRAM writes its total to GRAVMOOR_HEAP_CALLS_FILE
 * as it exits; other programs of the run (a display server) only count. */
#define _GNU_SOURCE
#include <errno.h>
#include <stdatomic.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

extern void* __libc_malloc(size_t size);
extern void* __libc_calloc(size_t count, size_t size);
extern void* __libc_realloc(void* p, size_t size);
extern void* __libc_memalign(size_t alignment, size_t size);
extern void __libc_free(void* p);

static atomic_long calls;

void* malloc(size_t size) {
  atomic_fetch_add_explicit(&calls, 1, memory_order_relaxed);
  return __libc_malloc(size);
}
void* calloc(size_t count, size_t size) {
  atomic_fetch_add_explicit(&calls, 1, memory_order_relaxed);
  return __libc_calloc(count, size);
}
void* realloc(void* p, size_t size) {
  atomic_fetch_add_explicit(&calls, 1, memory_order_relaxed);
  return __libc_realloc(p, size);
}
void* memalign(size_t alignment, size_t size) {
  atomic_fetch_add_explicit(&calls, 1, memory_order_relaxed);
  return __libc_memalign(alignment, size);
}
void* aligned_alloc(size_t alignment, size_t size) { return memalign(alignment, size); }
int posix_memalign(void** out, size_t alignment, size_t size) {
  void* p = memalign(alignment, size);
  if (p == NULL) return ENOMEM;
  *out = p;
  return 0;
}
void free(void* p) { __libc_free(p); }

__attribute__((destructor)) static void report(void) {
  const char* program = getenv("GRAVMOOR_HEAP_CALLS_PROGRAM");
  const char* file = getenv("GRAVMOOR_HEAP_CALLS_FILE");
  if (program == NULL || file == NULL || strcmp(program, program_invocation_short_name) != 0) return;
  FILE* out = fopen(file, "w");
  if (out == NULL) return;
  fprintf(out, "%ld\n", atomic_load(&calls));
  fclose(out);
}
