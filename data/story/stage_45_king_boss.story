# Stage 45: the demon king Chaos walks in to finish the party off; Duncan runs in front of the hero to face
# him, and Chaos, amused, walks away. Duncan then greets Robin as the prince, to the hero's astonishment.
# Duncan joins when the scene ends (stages.story). Lines: data/texts/story_45.tsv.
scene 45 king_boss

step 1
	center
	arrive npc_boss_king_show_right
	say left player 1 pause white

step 2 say right king_boss 2 pause
step 3 say left player 1 show center white

# Duncan runs in from behind the hero and stops in front of him, facing Chaos.
step 4
	npc npc_friend_3_obj_go_right_player_front
	say left duncan 3 show cyan

step 5 say left player 1 show center white
step 6 say right king_boss 3 show
step 7 say left duncan 2 show center cyan
step 8 say right king_boss 2 show
step 9 say right king_boss 2 show

# Chaos turns and walks off to the right, laughing.
step 10
	npc npc_boss_king_obj_go_right_and_hide
	say right king_boss 3

# Duncan runs on and turns to the party: from here he speaks from the right, where he stands.
step 11
	npc npc_friend_3_show_left
	say right duncan 2 show white

step 12
	npc npc_friend_3_show_left
	say right duncan 2 show white

# The hero turns round to Robin.
step 13
	show left
	center
	turn hero
	plate left player
	colour left white
	talk 3
	line left 13
	wait 0.5
	next

step 14 say left robin 2 show cyan
step 15 say left player 3 show center white
step 16 say left robin 2 show cyan

# ... and back to Duncan.
step 17
	turn hero
	say right duncan 2 show white

step 18 say right duncan 2 show white
step 19 say left robin 2 show cyan

step 20
	center
	say left player 3 show white
