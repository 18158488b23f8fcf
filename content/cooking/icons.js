// The six animated station icons. Each swells while food is held over it ("over") and settles again ("out").
import { readYaml } from "../toolkit/api.js";

const SWELL = { "body.scale": "0 1, 0.1 1.16 0.94, 0.24 1.06 1.2, 0.4 1.12" };
const SETTLE = { "body.scale": "0 1.12, 0.14 1.03 0.94, 0.28 1" };
const STEAM = { "steam.move": "0 0 10 out, 0.6 0 -24", "steam.alpha": "0 0, 0.2 1, 0.6 0" };
const CLEAR = "ffffff00";

function iconRig(name, { origin, pivot, over, hidden, steam }) {
  return {
    sheet: "kitchen/icons.svg",
    origin,
    resolution: 2,
    bones: { body: { pivot: origin }, part: { parent: "body", pivot }, steam: { parent: "body" } },
    slots: {
      body: { bone: "body", image: name },
      ...(steam && { steam: { bone: "steam", image: `${name}-steam`, colour: CLEAR } }),
      part: { bone: "part", image: `${name}-part`, colour: hidden && CLEAR },
    },
    animations: {
      over: { ...SWELL, ...over, ...(steam && STEAM) },
      out: { ...SETTLE, ...(hidden && { "part.alpha": "0 0.6, 0.28 0" }) },
    },
  };
}

export function icons(build, folder) {
  for (const [name, icon] of Object.entries(readYaml(build.path("kitchen/icons.yaml")))) {
    build.rig(`${folder}/${name}`, iconRig(name, icon));
  }
}
