# Stage 251: Ares walks in and asks whether the party killed Mammon; the hero answers that they won but
# lost a friend, and Ares says that without strong power only death waits. Lilith comes in from behind the
# hero, walks past him and mocks Mammon's greed and Aron's death from the raised left bubble while Ares
# backs away, then tells Ares to go and walks off to the right. Ares comes back to answer Robin that power
# is justice, the hero vows to destroy all demons, and Ares walks off after a last silence. The end changes
# nothing but the progress (stages.story). Lines: data/texts/story_251.tsv.
# The hero speaks from the centred bubble in white, Robin from its usual place in cyan, Lilith from the
# centred, raised left bubble in red, Ares from the right bubble in the scene's white.
scene 251 ares

step 1
	arrive npc_ares_show_right
	say left player 1 pause center white

step 2 say right ares 2 pause
step 3 say left player 2 center white
step 4 say right ares 2

# Lilith walks in from behind the hero; a second into her line Ares backs away to make room.
step 5
	npc npc_lilith_obj_show_left
	say left lilith 3 center raise red
	wait 1
	npc npc_ares_obj_go_right_and_right

step 6 say left lilith 3 center raise red
step 7 say right ares 1
step 8 say left lilith 2 center raise red
step 9 say left lilith 3 center raise red

# Robin's line stays at the raised height Lilith's lines left the bubble at.
step 10 say left robin 2 cyan

step 11 say left lilith 3 center raise red
step 12 say left lilith 2 center raise red

# Lilith walks off to the right; the bubble comes back down for Robin.
step 13
	npc npc_lilith_obj_go_right_and_hide
	bubble left
	lower left
	colour left cyan
	plate left robin
	talk 3
	line left 13
	wait 0.5
	next

# Ares walks back to his place by the hero as he answers.
step 14
	bubble right
	npc npc_ares_obj_go_left_pos_re
	plate right ares
	talk 2
	line right 14
	wait 0.5
	next

step 15 say right ares 3
step 16 say left player 2 center white

# He turns and walks off as the button shows.
step 17
	say right ares 1
	wait 0.5
	next
	npc npc_ares_obj_go_right_and_hide

# Lilith, far off by now, only turns toward the party.
step 18
	npc npc_lilith_obj_go_right_and_right_pos
	say left robin 3 cyan

step 19 say left player 1 center white
