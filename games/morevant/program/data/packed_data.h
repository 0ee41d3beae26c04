// Packed data: the routine of this subject that the system-task dispatcher
// names (program 92). The subject's file lands with the data paths;
// packed_data_seam.cpp holds a checked stand-in until then.
#pragma once

namespace morevant {

// System-task program 92: unpacks the stage block its parameter names.
void xr_task_unpack_stage_block();

}  // namespace morevant
