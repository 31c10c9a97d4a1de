/* Starts a program with arguments a shell cannot write: in each argument,
 * \uXXXX stands for that UTF-16 code unit, so that a test can hand the
 * program a surrogate without its pair, which Windows allows in a path.
 * Waits for it and ends with its exit status.
 *
 * Usage: spawn PROGRAM [ARG...]    (built with -municode) */
#include <stdio.h>
#include <stdlib.h>
#include <wchar.h>
#include <windows.h>

static void append_argument(wchar_t* line, const wchar_t* argument) {
  size_t at = wcslen(line);
  line[at++] = L'"';
  for (const wchar_t* c = argument; *c != L'\0'; ++c) {
    if (c[0] == L'\\' && c[1] == L'u' && wcslen(c) >= 6) {
      wchar_t digits[5] = {c[2], c[3], c[4], c[5], L'\0'};
      line[at++] = (wchar_t)wcstoul(digits, NULL, 16);
      c += 5;
    } else {
      line[at++] = *c;
    }
  }
  line[at++] = L'"';
  line[at++] = L' ';
  line[at] = L'\0';
}

int wmain(int argc, wchar_t** argv) {
  if (argc < 2) {
    fputs("Usage: spawn PROGRAM [ARG...]\n", stderr);
    return 2;
  }
  static wchar_t line[32768];
  for (int i = 1; i < argc; ++i) append_argument(line, argv[i]);
  STARTUPINFOW startup;
  ZeroMemory(&startup, sizeof startup);
  startup.cb = sizeof startup;
  PROCESS_INFORMATION process;
  if (!CreateProcessW(argv[1], line, NULL, NULL, TRUE, 0, NULL, NULL, &startup, &process)) {
    fprintf(stderr, "spawn: CreateProcessW failed: %lu\n", GetLastError());
    return 2;
  }
  WaitForSingleObject(process.hProcess, INFINITE);
  DWORD status = 2;
  GetExitCodeProcess(process.hProcess, &status);
  return (int)status;
}
