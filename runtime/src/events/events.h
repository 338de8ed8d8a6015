/* Waits that serve ON KEY and ON TIMER traps (events.c, timing.c). */
#ifndef TSL6_RT_EVENTS_H
#define TSL6_RT_EVENTS_H

/* Delivers a due trapped event: its handler runs before this returns. */
void rt_ev_poll(void);
/* Whether a trap that is on has an event waiting. */
int rt_ev_due(void);
/* Waits ms milliseconds, delivering trapped events as they fall due. */
void rt_wait_serving_events(unsigned long long ms);

#endif
