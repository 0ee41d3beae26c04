// The master volumes of the sound API, as the settings store feeds them in.
// Each set call stores the value as the float master volume and returns it.
#pragma once

double sound_api_set_bgm_master_volume(double volume);
double sound_api_set_se_master_volume(double volume);
double sound_api_bgm_master_volume();
double sound_api_se_master_volume();
