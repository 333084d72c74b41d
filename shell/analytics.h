// The usage-report component: one global object whose operations do nothing. The shell's start
// and shut-down and every game room keep their calls; a watcher, when one is set, hears the
// feature calls.
#pragma once

class AnalyticsWatcher {
public:
    virtual ~AnalyticsWatcher() = default;
    virtual void BeginFeature(const char* feature) {}
    virtual void StartFeatureTimer(const char* feature) {}
    virtual void EndFeature(const char* feature) {}
};

class Analytics {
public:
    // The product identifier (32 hexadecimal digits) and the version text. An exception inside
    // is written to the debug output and swallowed.
    static void Initialize(const char* productId, const char* version);
    static void Start() {}
    static void Shutdown() {}
    static void BeginFeature(const char* feature) {
        if (s_pWatcher) s_pWatcher->BeginFeature(feature);
    }
    static void StartFeatureTimer(const char* feature) {
        if (s_pWatcher) s_pWatcher->StartFeatureTimer(feature);
    }
    static void EndFeature(const char* feature) {
        if (s_pWatcher) s_pWatcher->EndFeature(feature);
    }
    // Null for none; the previous watcher is returned.
    static AnalyticsWatcher* SetWatcher(AnalyticsWatcher* watcher) {
        AnalyticsWatcher* previous = s_pWatcher;
        s_pWatcher = watcher;
        return previous;
    }

private:
    static inline AnalyticsWatcher* s_pWatcher = nullptr;
};
