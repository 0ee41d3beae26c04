// The run configuration picks the back end.
#include "console/host/backend.h"

#include "console/host/headless/headless_backend.h"
#include "console/kernel/run.h"

namespace console::host {

CBackend& backend_for(const RunConfig& config) {
    if (config.custom_backend != nullptr) return *config.custom_backend;
    switch (config.backend) {
        case Backend::Headless: break;
    }
    return headless_backend();
}

}  // namespace console::host
