// The life in the main menu's landscape, as a rig whose origin is the design area's corner.
const LOOP_SECONDS = 24;

/** Keys that go through `poses` and back to the first, `times` times a loop. */
function cycle(times, ...poses) {
  const steps = times * poses.length;
  return Array.from({ length: steps + 1 }, (_, n) => [(n * LOOP_SECONDS) / steps, ...poses[n % poses.length]]);
}

const PIVOTS = {
  "cloud-left": [285, 180],
  "cloud-high": [880, 50],
  "cloud-right": [1145, 458],
  sails: [434, 548],
  boat: [885, 626],
  butterfly: [952, 752],
};

export const scenery = {
  sheet: "menu/scenery.svg",
  bones: Object.fromEntries(Object.entries(PIVOTS).map(([name, pivot]) => [name, { pivot }])),
  slots: Object.fromEntries(Object.keys(PIVOTS).map((name) => [name, name])),
  animations: {
    idle: {
      "cloud-left.move": cycle(1, [0, 0], [70, 0]),
      "cloud-high.move": cycle(1, [0, 0], [-110, 0]),
      "cloud-right.move": cycle(1, [0, 0], [-60, 0]),
      "sails.rotate": `0 0 linear, ${LOOP_SECONDS} 720`,
      "boat.rotate": cycle(8, [-4], [4]),
      "boat.move": cycle(1, [0, 0], [16, 4]),
      "butterfly.move": cycle(2, [0, 0], [-50, -30], [-110, -4], [-60, 20], [10, 34]),
      "butterfly.scale": cycle(60, [1, 1], [0.45, 1]),
    },
  },
};
