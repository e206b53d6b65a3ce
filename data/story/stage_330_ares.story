# Stage 330: a memory of Robin's. The sad music starts and the field sinks into a dream: the hero and
# Elisha fade while Robin steps forward, and on a battlefield of long ago a young soldier urges the prince
# to retreat, gives his name as Ares, vows to protect him one day and goes back into the fight. The dream
# lifts and the party moves on. It grants nothing. Lines: data/texts/story_330.tsv.
scene 330 ares

step 1
	player sad_music_on
	npc npc_people_ares_show_right
	dream dream_robin 1
	arrive
	say left robin 1 pause cyan

step 2 say right ? 3 pause
step 3 say left robin 3 show cyan
step 4 say right ? 3 show
step 5 say right ? 2 show
step 6 say left robin 2 show cyan
step 7 say right ? 2 show
step 8 say right ? 2 show
step 9 say left robin 3 show cyan
step 10 say right ? 2 show

# The soldier turns to go; Robin calls after him.
step 11
	npc npc_people_ares_go_right_and_pos_right
	say left robin 2 show cyan

step 12 say right ares_people 3 show

# He turns back to the prince.
step 13
	turn ares_people
	say right ares_people 2 show

step 14 say right ares_people 2 show

step 15
	npc npc_people_ares_obj_go_right_and_hide
	say left robin 3 show cyan

step 16 say left robin 1 show cyan

# The dream lifts; the hero turns to Robin.
step 17
	dream dream_robin 2
	turn hero
	say left player 3 show center white

step 18 say left robin 3 show cyan

# The hero turns back to the road as the button shows.
step 19
	say left player 1 show center white
	wait 0.5
	next
	turn hero
