# Stage 200: Chaos walks in to finish the party off; the masked rival runs in front of the hero to stop
# him, shows her face and cries out that she is his daughter Elisha. Twice a fit shakes Chaos, who walks
# off; Elisha tells the hero that the demon king holds her father's body, and runs off. It grants nothing;
# its end keeps her out of the party. Lines: data/texts/story_200.tsv.
scene 200 king

step 1
	arrive npc_boss_king_show_right
	say left player 1 pause center white

step 2 say right king_boss 1 pause

# The masked rival runs in from behind the hero and stops in front of him, facing Chaos.
step 3
	npc npc_friend_2_obj_go_right_player_front_2
	say left ? 1 show cyan

step 4 say left player 1 show center white
step 5 say right king_boss 3 show

# The mask comes off where she stands.
step 6
	npc npc_friend_2_face
	say left elisha 1 show center cyan

step 7 say left robin 1 show cyan

# A fit shakes Chaos, twice; each step starts its own.
step 8
	npc npc_king_boss_bounce
	say right king_boss 3 show

step 9
	npc npc_king_boss_bounce
	say right king_boss 3 show

step 10 say right king_boss 3 show

# Chaos walks off while Elisha runs on to where he stood and turns to the party.
step 11
	show none
	npc npc_boss_king_obj_go_right_and_hide
	npc npc_friend_2_show_left
	wait 1
	say right elisha 3 show

step 12 say left player 1 show center white
step 13 say right elisha 3 show
step 14 say right elisha 3 show
step 15 say right elisha 3 show

# Elisha runs off to the right as the hero calls after her.
step 16
	npc npc_friend_2_go_right
	say left player 1 show center white
