// The usage-report component: one global object whose operations do nothing. The shell's start
// and shut-down and every game room keep their calls.
#pragma once

class Analytics {
public:
    // The product identifier (32 hexadecimal digits) and the version text. An exception inside
    // is written to the debug output and swallowed.
    static void Initialize(const char* productId, const char* version);
    static void Start() {}
    static void Shutdown() {}
    static void BeginFeature(const char* feature) {}
    static void StartFeatureTimer(const char* feature) {}
    static void EndFeature(const char* feature) {}
};
