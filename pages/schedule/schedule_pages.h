#pragma once
// The schedule and simulation pages' registrations with the page registry.
void register_schedule_pages();
