// How animals move. Distances are in units of the 128 x 128 drawing. A step between two cells takes three seconds,
// so each cycle divides it evenly.
const STRIDE_DEGREES = 17;
const LEG_PHASES = [1, -1, -1, 1];

const swing = (degrees, seconds) =>
  `0 0 out, ${seconds / 4} ${degrees}, ${(seconds * 3) / 4} ${-degrees} in, ${seconds} 0`;

function stride(legs, seconds) {
  const tracks = legs.flatMap((leg, n) => {
    // A leg is lifted while it swings forward.
    const [first, second] = LEG_PHASES[n] > 0 ? [-2.5, 0] : [0, -2.5];
    return [
      [`${leg}.rotate`, swing(STRIDE_DEGREES * LEG_PHASES[n], seconds)],
      [`${leg}.move`, `0 0 ${first}, ${seconds / 2} 0 ${second}, ${seconds} 0 ${first}`],
    ];
  });
  return Object.fromEntries(tracks);
}

/** The "walk" animation of each gait, given the names of the legs. */
export const GAITS = {
  walk: (legs) => ({
    ...stride(legs, 1),
    "body.move": "0 0 -1.5, 0.25 0 0, 0.5 0 -1.5, 0.75 0 0, 1 0 -1.5",
    "body.rotate": swing(1.2, 1),
  }),
  waddle: (legs) => ({
    ...stride(legs, 0.75),
    "body.rotate": swing(7, 0.75),
    "body.move": "0 0 0, 0.19 0 -3, 0.375 0 0, 0.56 0 -3, 0.75 0 0",
  }),
  hop: (legs) => ({
    ...Object.fromEntries(legs.map((leg) => [`${leg}.rotate`, "0 0, 0.15 12, 0.35 -22, 0.6 8, 0.75 0"])),
    "body.move": "0 0 0, 0.15 0 0 out, 0.38 0 -13 in, 0.6 0 0, 0.75 0 0",
    "body.scale": "0 1, 0.15 1.06 0.9, 0.3 0.97 1.05, 0.58 1, 0.66 1.05 0.93, 0.75 1",
    "body.rotate": "0 0, 0.15 0, 0.3 5, 0.55 -5, 0.75 0",
  }),
  swim: () => ({
    "body.rotate": swing(3, 1.5),
    "body.move": "0 0 0, 0.75 0 2, 1.5 0 0",
    "shadow.scale": "0 1, 0.75 1.12, 1.5 1",
  }),
};

/** Breathing. It also puts back whatever a gait moves. */
export const idle = (legs) => ({
  "body.scale": "0 1, 1.3 1.012 1.025, 2.6 1",
  "body.move": "0 0 0",
  "body.rotate": "0 0",
  "shadow.scale": "0 1",
  ...Object.fromEntries(legs.map((leg) => [`${leg}.rotate`, "0 0"])),
  ...Object.fromEntries(legs.map((leg) => [`${leg}.move`, "0 0 0"])),
});

/** What each part does now and then. These play over the gait, so each moves nothing but its own bone or slot. */
export const GESTURES = {
  head: { "head.rotate": "0 0, 0.4 -9, 0.7 -5, 1 -9, 1.5 5, 2 0" },
  trunk: { "trunk.rotate": "0 0, 0.5 32, 0.8 20, 1.1 32, 1.6 -6, 2 0" },
  tail: { "tail.rotate": "0 0, 0.2 -13, 0.45 9, 0.7 -13, 0.95 9, 1.2 0" },
  ear: { "ear.rotate": "0 0, 0.12 18, 0.24 -6, 0.36 18, 0.6 0" },
  lids: { "lids.show": "0 lids, 0.14 none, 0.3 lids, 0.44 none" },
  pose: { "pose.scale": "0 1, 0.3 1.04 0.94, 0.6 0.98 1.05, 0.9 1.01 0.98, 1.2 1" },
};
